#pragma once

// The check run of a system file: reads the file key by key into a staging system, checks
// every value as it reads it and records one row per step. The analysis window shows the
// rows; tools load files through CargarSistema without any window.

#include "common/Utilities.h"
#include "model/Registros.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <memory>

class ArchivoIni;

namespace Analisis {

// Row statuses and icons.
inline const QString EstadoCargando = QStringLiteral("Carga y Chequeo");
inline const QString EstadoCorrecto = QStringLiteral("Correcto");
inline const QString EstadoIncorrecto = QStringLiteral("Incorrecto");
inline const QString EstadoSatisfactorio = QStringLiteral("Satisfactorio");
inline const QString IcoFlecha = QStringLiteral("ICO_FLECHA");
inline const QString IcoOk = QStringLiteral("ICO_OK");
inline const QString IcoStop = QStringLiteral("ICO_STOP");

struct Fila {
    QString Clave;
    QString Texto;
    QString Icono;
    QString Estado; // second column; empty for headers and rows that wait for their mark
    bool Cabecera = false;
    bool operator==(const Fila&) const = default;
};

} // namespace Analisis

// Rows are moved in memory as they are when the list grows.
Q_DECLARE_TYPEINFO(Analisis::Fila, Q_RELOCATABLE_TYPE);

namespace Analisis {

// What a window wants to hear of a run; every call has an empty default.
class Oyente {
public:
    virtual ~Oyente() = default;
    virtual void FilasVaciadas() {}
    virtual void FilaAnadida(int /*indice*/, bool /*desplazar*/) {}
    virtual void FilaMarcada(int /*indice*/, bool /*desplazar*/) {}
    virtual void ProgresoCambiado(int /*progreso*/) {} // caption and bar
    virtual void AnalisisSatisfactorio() {}            // status line
};

class Chequeo {
public:
    // Staging system: emptied by the caller before a run, filled by the run.
    Sistema SistemaLeido;
    QList<Fila> Filas;
    int Progreso = 0;
    // Set by the window while a run processes events: the run stops at its next step
    // without marking any row.
    bool Detener = false;
    Oyente* Vista = nullptr;
    // How the last run read the file: anything but LECTURA_CORRECTA means that its text was
    // not read (missing, too large, unreadable); a file that is there then fails at a first
    // row that says why.
    Utilities::ResultadoLectura Lectura = Utilities::LECTURA_CORRECTA;

    // One pass over the file. error: the file is missing or a check failed (false: every
    // check passed). mensaje: set only by the failed checks that explain themselves.
    // cargar: no pauses and the progress window shows the reading; otherwise one second
    // pauses so the user can follow the rows.
    void CargarYChequear(bool cargar, const QString& fichero, bool& error, QString& mensaje);

    // Looks for a variable of SistemaLeido by name (tipo 0 inputs, 1 outputs); every stored
    // name it passes is trimmed in place. indice is set only on a match.
    bool BuscarVariable(int tipo, const QString& nombre, int& indice);
    bool BuscarEtiqueta(int tipo, int indiceVariable, const QString& etiqueta);

    // Adds a step row (status "Carga y Chequeo", scrolled to) and makes it the current row;
    // returns its index.
    int AñadirPaso(const QString& clave, const QString& texto, const QString& icono = IcoFlecha);
    // Marks the row passed, moves the progress on by 2 and spends the pause.
    void MarcarCorrecto(int indice);

    // Index of the row that failed in the last run, -1 when none did.
    int FilaFallida() const { return filaFallida; }

private:
    void NoLeido(bool cargar, QString& mensaje);
    bool Pasada(QString& mensaje);
    bool DatosGenerales();
    bool Cuenta(const QString& claveFila, const QString& textoFila, const QString& claveCuenta,
                const QString& claveSeccion, const QString& prefijo, int& cuenta);
    bool Entrada_(int i, QString& mensaje);
    bool Salida_(int i);
    bool Difusor_(int i);
    bool Conjuntos(int tipo, int i, const QString& prefijo);
    bool Forma(int tipo, int i, int k, const QString& prefijo);
    bool Regla_(int r);
    bool Terminos(int r, bool antecedente);
    bool Motor();
    void AvanceSeccion(int umbral);

    bool Leer(const QString& seccion, const QString& clave, QString& valor) const;
    QString LeerODefecto(const QString& seccion, const QString& clave,
                         const QString& defecto) const;
    bool Existe(const QString& seccion, const QString& clave) const;
    int AnadirFila(const QString& clave, const QString& texto, const QString& icono,
                   const QString& estado, bool desplazar, bool cabecera = false);
    void Cabecera(const QString& clave, const QString& texto, const QString& icono,
                  bool desplazar = false);
    void Marcar(int indice, bool bien, bool desplazar = false);
    void FijarProgreso(int progreso);
    void Pausa();
    bool Eventos();

    const QList<QString>& ClavesVariables(int tipo);
    // BuscarVariable and BuscarEtiqueta for a name already made a comparison key.
    bool BuscarClaveVariable(int tipo, const QString& clave, int& indice);
    bool BuscarClaveEtiqueta(int tipo, int indiceVariable, const QString& clave);
    // The value as a view into the file read for the pass ("?" when missing).
    bool LeerVista(QStringView seccion, QStringView clave, QStringView& valor) const;

    QString fichero;
    std::shared_ptr<const ArchivoIni> ini; // the file as read at the start of the pass
    QList<QString> clavesVariables[2];     // NombreClave of each variable, by kind
    QList<QList<QString>> clavesEtiquetas[2]; // NombreClave of each label, by kind and variable
    QElapsedTimer relojEventos;
    int pausa = 0;
    int actual = -1;
    int filaFallida = -1;
};

// Checks and loads a file without any window: on success destino receives the whole system
// in one assignment and the result is true; otherwise destino is untouched. filas, when
// given, receives the rows of the run (the last one marked is the failed one).
bool CargarSistema(const QString& fichero, Sistema& destino, QList<Fila>* filas = nullptr,
                   QString* mensaje = nullptr);

} // namespace Analisis

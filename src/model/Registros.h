#pragma once

// The records of a fuzzy system and the small code tables their fields use.
// Records are plain values: copying one copies every list inside it.

#include "model/TextoFijo.h"

#include <QList>
#include <QString>
#include <array>

// Every comparison of names and labels goes through this one key: blanks around the text
// removed and capitals (accents and ñ included).
QString NombreClave(const QString& nombre);
bool MismoNombre(const QString& a, const QString& b);

enum EstadoVariable : int { EV_ACTIVA = 0, EV_PASIVA = 1 };
enum EstadoRegla : int { ER_ACTIVA = 0, ER_SEMIACTIVA = 1, ER_PASIVA = 2 };
enum EstadoTermino : int { ET_ACTIVO = 0, ET_PASIVO = 1 };
enum TipoOperador : int { OP_AND = 0, OP_OR = 1 };
enum TipoConjuntoDifuso : int {
    CD_SINGLETON = 10,
    CD_INTERVALO = 11,
    CD_L = 12,
    CD_TRIANGULO = 13,
    CD_TRAPECIO = 14,
    CD_GAMMA = 15,
    CD_TRAPECIO_EXTENDIDO = 16
};
enum TipoDifusor : int {
    DF_SINGLETON = 20,
    DF_INTERVALO = 21,
    DF_TRIANGULO = 22,
    DF_TRAPECIO = 23,
    DF_TRAPECIO_EXTENDIDO = 24
};
enum TipoSecuencia : int { SEC_OTRA = 0, SEC_LINEAL = 1, SEC_ALEATORIA = 2 };
enum ClaseEoS : int { CLASE_ENTRADA = 0, CLASE_SALIDA = 1, CLASE_REGLA = 2 };
enum ParteRegla : int { PARTE_ANTECEDENTE = 0, PARTE_CONSECUENTE = 1 };
enum TipoObjeto : int { OBJ_DIFUSOR = 0, OBJ_CONJUNTO = 1 };
enum PosicionPunto : int { PP_A = 0, PP_B = 1, PP_C = 2, PP_D = 3, PP_EXTENDIDO = 4 };
enum PasoInferencia : int {
    PASO_NINGUNO = 0,
    PASO_COMPARACION = 1,
    PASO_ACTIVACION = 2,
    PASO_IMPLICACION = 3,
    PASO_AGREGACION = 4,
    PASO_CONCRECION = 5
};
enum TipoCambio : int {
    CAMBIO_ESTADO = 0,
    CAMBIO_NOMBRE = 1,
    CAMBIO_ELIMINAR_CONJUNTO = 2,
    CAMBIO_TIPO_DIFUSOR = 3,
    CAMBIO_ETIQUETA = 4,
    CAMBIO_TIPO_CONJUNTO = 5
};
enum ClaseAdvertencia : int {
    ADV_ELIMINACION_TERMINO = 0,
    ADV_ESTADO_TERMINO = 1,
    ADV_ESTADO_REGLA = 2
};

// A universe of discourse is stored MargenUniverso outside the bounds the user sees and types:
// an L or Gamma set keeps its steep side, at the shown bound, inside the stored universe.
inline constexpr double MargenUniverso = 0.001;
inline double MinimoMostrado(const std::array<double, 2>& UD) {
    return UD[0] + MargenUniverso;
}
inline double MaximoMostrado(const std::array<double, 2>& UD) {
    return UD[1] - MargenUniverso;
}
// Neighbouring points of a shape stand at least this far apart, so that no side is vertical.
inline constexpr double SeparacionPuntos = 0.001;
// Half a gap: the core of a Singleton, and the peak of a Triangulo, is one gap wide about its
// centre.
inline constexpr double MediaSeparacion = 0.0005;
// A gap and a half: the feet of a Singleton from its centre, and the peak of a Triangulo from
// its feet, so that its core stays inside them.
inline constexpr double SeparacionPie = 0.0015;
// Two gaps: the least width of an Intervalo, and of a Triangulo from its peak's left corner to
// its right foot.
inline constexpr double DobleSeparacion = 0.002;

// Every comparison of a typed or proposed value with a limit allows this much either way: a
// shown bound is a stored one moved by MargenUniverso in doubles (-1.001 + 0.001 is
// -0.9999999999999999), and the program never refuses the value it shows itself.
inline constexpr double ToleranciaLimite = 1e-9;
inline bool BajoLimite(double v, double Minimo) {
    return v < Minimo - ToleranciaLimite;
}
inline bool SobreLimite(double v, double Maximo) {
    return v > Maximo + ToleranciaLimite;
}
inline bool DentroDeLimites(double v, double Minimo, double Maximo) {
    return !BajoLimite(v, Minimo) && !SobreLimite(v, Maximo);
}

struct CaracteristicasConjunto {
    double PMC = 0;
    double Area = 0;
    double CoG = 0;
    double Altura = 0;
    bool operator==(const CaracteristicasConjunto&) const = default;
};

struct ConjuntoDifuso {
    TextoFijo<50> Etiqueta;
    int Tipo = 0; // TipoConjuntoDifuso
    CaracteristicasConjunto Caracteristicas;
    double Posibilidad = 0;
    double GradoActivacion = 0;
    std::array<double, 4> PBasicos{0, 0, 0, 0};
    QList<double> PExtendidos; // flat x0, y0, x1, y1, ...
    QList<double> XImplicacion;
    QList<double> YImplicacion;
    bool operator==(const ConjuntoDifuso&) const = default;
};

struct Difusor {
    int Tipo = 0; // TipoDifusor
    std::array<double, 4> PBasicos{0, 0, 0, 0};
    QList<double> PExtendidos;
    bool operator==(const Difusor&) const = default;
};

struct Secuencia {
    QString Nombre;
    int Tipo = SEC_OTRA; // TipoSecuencia
    bool operator==(const Secuencia&) const = default;
};

struct Entrada {
    TextoFijo<40> Nombre;
    TextoFijo<20> Unidades;
    TextoFijo<10> UndSigla;
    TextoFijo<200> Observaciones;
    struct ::Secuencia Secuencia;
    int Estado = EV_ACTIVA; // EstadoVariable
    std::array<double, 2> UniversoDiscurso{0, 0};
    struct ::Difusor Difusor;
    QList<ConjuntoDifuso> ConjDifusos;
    QList<double> VCrisps;
    bool operator==(const Entrada&) const = default;
};

struct Salida {
    TextoFijo<40> Nombre;
    TextoFijo<20> Unidades;
    TextoFijo<10> UndSigla;
    TextoFijo<200> Observaciones;
    int Estado = EV_ACTIVA; // EstadoVariable
    std::array<double, 2> UniversoDiscurso{0, 0};
    int Concresor = 0; // TipoConcresor
    QList<ConjuntoDifuso> ConjDifusos;
    QList<double> XAgregacion;
    QList<double> YAgregacion;
    QList<double> VCrisps;
    bool operator==(const Salida&) const = default;
};

struct Termino {
    int Estado = ET_ACTIVO; // EstadoTermino
    bool OpNot = false;
    TextoFijo<40> Variable;
    TextoFijo<50> Etiqueta;
    bool operator==(const Termino&) const = default;
};

struct Regla {
    int Estado = ER_ACTIVA; // EstadoRegla
    QList<Termino> Antecedentes;
    double GradoActivacion = 0;
    int Operador = OP_AND; // TipoOperador
    QList<Termino> Consecuentes;
    TextoFijo<200> Observaciones;
    bool operator==(const Regla&) const = default;
};

struct Operador {
    int Codigo = 0; // TipoNorma
    double P = 0;
    bool operator==(const Operador&) const = default;
};

struct OperadoresInferencia {
    int OpImplicacion = 0; // OperadorImplicacion
    Operador OpAgregacion;
    Operador OpAND;
    Operador OpOR;
    Operador OpDifuminacion;
    bool operator==(const OperadoresInferencia&) const = default;
};

struct Sistema {
    TextoFijo<50> Usuario;
    TextoFijo<80> Titulo;
    TextoFijo<200> Observaciones;
    QList<Entrada> Entradas;
    QList<Salida> Salidas;
    QList<Regla> Reglas;
    OperadoresInferencia MotorInferencia;
    bool operator==(const Sistema&) const = default;
};

// The file's "modified" flag. Setting it means the loaded system changed: every time it is set
// the system's revision goes up (Kernel::RevisionSistema), so each window that shows the system
// knows it is behind, whichever procedure made the change.
class MarcaModificado {
public:
    MarcaModificado(bool Valor = false) : valor(Valor) {}
    MarcaModificado(const MarcaModificado&) = default;
    MarcaModificado& operator=(const MarcaModificado&) = default;
    MarcaModificado& operator=(bool Valor);
    operator bool() const { return valor; }
    // Marks the file modified where nothing of the system changed (a key pressed in a box
    // that the file counts as an edit): the windows have nothing new to show.
    void MarcarSinCambio() { valor = true; }

private:
    bool valor;
};

struct ArchivoSistema {
    QString Ruta;
    bool Nuevo = false;
    bool Abierto = false;
    MarcaModificado Modificado = false;
};

struct ParametrosEoS {
    bool NuevaEsEntrada = false;
    bool EliminarEsEntrada = false;
    bool NuevaAceptada = false;
};

struct VisualizacionAgregacion {
    int Modo = 0;
    int Etiqueta = 0;
};

struct PuntoSeleccionado {
    int Objeto = OBJ_DIFUSOR; // TipoObjeto
    int IdConjDif = 0;
    int Punto = PP_A; // PosicionPunto
    int NumPExtendido = 0;
    double X = 0;
    double XLimitadorMin = 0;
    double YLimitadorMin = 0;
    double XLimitadorMax = 0;
    double YLimitadorMax = 0;
    double Y = 0;
};

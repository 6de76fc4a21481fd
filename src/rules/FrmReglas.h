#pragma once

// The knowledge-base window: the rule base as a classification tree (by state, by input, by
// output), one rule at a time as its IF and THEN rows with its state and observations,
// navigation between rules, and the rule commands. It lives for the whole run as a child of
// the frame; its close box only hides it. What it shows comes from VistaReglas; what its
// commands change without widgets lives in ComandosReglas.

#include "common/ArbolQt.h"
#include "model/Registros.h"
#include "rules/VistaReglas.h"
#include "shell/VentanasPrograma.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>

class QAction;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QMdiSubWindow;

class FrmReglas : public QWidget {
    Q_OBJECT
public:
    explicit FrmReglas(VentanasPrograma& Ventanas, QWidget* parent = nullptr);
    ~FrmReglas() override;

    // What the window shares with the rule dialogs and the frame.
    int RegActual = 0;
    int QConstruir = 0; // 0 antecedent, 1 consequent
    int TerminoActual = 0;
    int EoSActual = 0;
    int EtiquetaActual = 0;
    int PosicionDeshacer = 0;
    bool NuevaReglaSinTerminos = false;

    // Brings the tree to the rule base (only the nodes that changed) and refreshes the frame's
    // rule commands.
    void CargarArbolReglas();
    // Whether the system changed since the window last showed it; if so, it refreshes as its
    // activation does (tree, number list, rule). Reconstrucciones counts those refreshes.
    bool Atrasada() const;
    void ActualizarSiAtrasada();
    int Reconstrucciones() const { return reconstrucciones; }
    // The end of every rule command, from the toolbar, the state list, the constructor, the
    // observations or the main menu: the system is marked modified and every other window
    // that shows it is brought up to date.
    void FinComando();
    // Shows rule IdRegla (clamped into the list), or the empty state.
    void CargarRegla(int IdRegla);
    void CargarComboReglas();
    void ActualizarBarraEstadoReglas();

    // Rule commands (toolbar and main menu).
    void AñadirRegla();
    // Deletes rule RegActual after its confirmation; true when it was deleted.
    bool EliminarRegla();
    void DeshacerEliminarRegla();
    // The organiser, then the rule and the tree shown again.
    void OrganizarReglas();

    // What the rule dialogs tell the window. The deletion dialog chose rule IdRegla; the
    // position dialog put the deleted rule back at Posicion, so there is nothing to restore any
    // more; the constructor opened on a rule, or discarded the new rule it was building and the
    // window goes on with rule NuevaActual.
    void ElegirRegla(int IdRegla) { RegActual = IdRegla; }
    void ReglaRestaurada(int Posicion);
    void ConstructorAbierto() { NuevaReglaSinTerminos = false; }
    void NuevaReglaDescartada(int NuevaActual);

    // Closing a system: back to the state of a window just created, hidden.
    void Reiniciar();
    // Shutting down: the close box then really closes.
    void PermitirCierre() { cerrable = true; }

    // The window keeps one size: its frame in the document area is sized by it.
    QSize sizeHint() const override { return minimumSize(); }

    // The toolbar command with that key ("AR", "ER", "UNDO", "ORG").
    QAction* Accion(const QString& Clave) const { return acciones.value(Clave); }
    // The tree's node with that key, or nullptr.
    QTreeWidgetItem* Nodo(const QString& Clave) const { return nodos.Nodo(Clave); }
    // The text of a status-bar panel ("Reg", "NReg", "Inf").
    QString Panel(const QString& Clave) const;

    QToolBar* ToolbarReglas;
    QTreeWidget* ArbolReglas;
    QStatusBar* StaBarReglas;
    QLabel* LblSinReglas;
    QGroupBox* FraRegla;
    QTreeWidget* LstVistaAntecedente;
    QTreeWidget* LstVistaConsecuente;
    QToolButton* BotAntecedente;
    QToolButton* BotConsecuente;
    QLabel* LblEstado;
    QLabel* LblEstadoTxt;
    QLabel* Lbl;
    QTreeWidget* LstOpcEstado;
    QLabel* LblObservaciones;
    QPlainTextEdit* TxtObservaciones;
    QPushButton* BotAtras;
    QPushButton* BotSgte;
    QLabel* LblIr;
    QComboBox* CBoxNReglas;
    QGroupBox* Fra;

public Q_SLOTS:
    void Form_Activate();
    void ToolbarReglas_ButtonClick(const QString& Clave);
    void ArbolReglas_NodeClick(QTreeWidgetItem* Nodo);
    void BotAtras_Click();
    void BotSgte_Click();
    void CBoxNReglas_Click(int Indice);
    void LstOpcEstado_ItemCheck(QTreeWidgetItem* Fila);
    void LstOpcEstado_ItemClick(QTreeWidgetItem* Fila);
    void BotAntecedente_Click();
    void BotConsecuente_Click();
    void TxtObservaciones_LostFocus();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CrearControles();
    void Colocar();
    // The size the window is laid out at, in the font in force (FrmReglasTamano.cpp).
    void FijarTamanoDiseno();
    // Where the screen has room, the window grows until the names of the system show whole in
    // its tree and in the terms of every rule (the two lists one above the other when only
    // that shows them); elsewhere they end in "…". It keeps that size within the room the main
    // window's area leaves it: a smaller area makes it smaller, never larger, and a larger one
    // gives it back; it stays inside. Measured again only when the variables' names, the rules'
    // terms or its room changed.
    void AjustarAncho();
    // The lists of the rule's terms side by side or one above the other, the tree and the
    // lists as wide as the names ask for: whether the window then fits Sitio.
    bool ColocarListas(bool Apiladas, const QSize& Sitio);
    void SeleccionarNodoRegla(const QString& Clave);
    void CargarOpcionesEstado(int IdRegla);
    void MostrarVacia();
    bool AbrirConstructor(int Parte);
    bool Construir(int Parte);
    void ActivarVariablesRegla(int IdRegla);
    bool CambiarEstado(QTreeWidgetItem* Fila);
    void MarcarUnico(QTreeWidgetItem* Fila);
    // The rows taken out of LstOpcEstado are deleted when no handler of a row is running.
    void BorrarFilasRetiradas();
    void FinFilaEstado();
    void Inf(const QString& Texto);
    void Refrescar();
    // The tree's current node changed: by the user, who then works in its branch; or by the
    // window, which noted that the node the user stood on went.
    void ArbolReglas_NodoActual(QTreeWidgetItem* Nodo);
    // Navigation (the navigation buttons, "Ir a Regla", a rule asked for elsewhere, a command
    // that leaves another rule on show): the node of the rule on show becomes the tree's
    // current node, in the branch the user works in: under the variable whose rules the user
    // went through, while that variable's rules are listed, otherwise in its state group.
    void ResaltarRegla();
    // CargarRegla, then the tree follows.
    void Navegar(int IdRegla);
    // What the tree is made from: the rules, the variables' names and states, the variables
    // whose rules are listed.
    struct ContenidoArbol {
        VistaReglas::ContenidoArbol Sistema;
        QSet<QString> Abiertas;
        bool operator==(const ContenidoArbol&) const = default;
    };
    ContenidoArbol ContenidoActual() const;
    // Variables renumbered, or rules whose terms moved under an open variable: the nodes the
    // tree keeps are given the keys they have now, so they stay as the user left them.
    void RenombrarNodos(const ContenidoArbol& Nuevo);
    // The tree brought to Nuevo by touching only the rules' nodes in the state groups, when
    // that is all that can differ; false when a whole update is needed.
    bool ActualizarGrupos(const ContenidoArbol& Nuevo);
    // A variable's node opened or closed: its rules are listed while it is open.
    void AbrirVariable(QTreeWidgetItem* Nodo, bool Abierta);

    // A tree node's role that marks the state groups, whose picture follows their expansion.
    static constexpr int kEsGrupo = Qt::UserRole + 1;
    // The observations field holds this many characters; the box takes no more.
    static constexpr int kMaxObservaciones = 200;
    // Panel "Inf" as the window opens.
    static constexpr const char* kInfInicial = "Base de Conocimiento";

    VentanasPrograma& ventanas;
    QBoxLayout* listasRegla = nullptr;
    int anchoArbolDiseno = 0;
    QSize tamanoDiseno;
    // What the names asked for when last measured: the tree for the variables it showed then,
    // the lists for the longest terms read so far.
    int anchoArbol = 0;
    int anchoAntecedente = 0;
    int anchoConsecuente = 0;
    std::optional<VistaReglas::ContenidoArbol> arbolMedido;
    // The room the window had when last measured (Colocacion::SitioEnPantalla), and its
    // screen's (Colocacion::SitioSinArea).
    QSize sitioMedido;
    QSize pantallaMedida;
    // The size it takes where its room holds it: the largest it needed so far.
    QSize tamanoNatural;
    VistaReglas::FilasMasLargas filasLargas;
    quint64 revision = 0;
    int reconstrucciones = 0;
    int reglaMostrada = -1;
    QSet<QString> variablesAbiertas;
    // The node key of the variable whose rules the user went through last; empty: the state
    // groups.
    QString ramaUsuario;
    // The tree is being changed by the window itself, not by the user; a current node it
    // took away is noted.
    bool arbolPorVentana = false;
    bool actualPerdido = false;
    ContenidoArbol contenidoArbol;
    QHash<QString, QAction*> acciones;
    ArbolQt::Indice nodos;
    QHash<QString, QLabel*> paneles;
    bool ObservacionesCambiadas = false;
    bool cargando = false;
    bool cerrable = false;
    bool checkAtendido = false;
    bool construyendo = false;
    QList<QTreeWidgetItem*> filasRetiradas;
    int enFilaEstado = 0; // handlers of LstOpcEstado's rows now running
};

#include "files/FrmAnalisis.h"

#include "common/APIs.h"
#include "common/ArchivoIni.h"
#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/Utilities.h"
#include "common/UtilitiesQt.h"
#include "common/VentanaPrincipalQt.h"
#include "files/Analisis.h"
#include "files/Correccion.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTreeWidget>

using Plataforma::Pixeles;
using Plataforma::RectTwips;

namespace {

const QString TxtAnalizar = QStringLiteral("Analizar");
const QString TxtCancelar = QStringLiteral("Cancelar");
const QString TxtCorregir = QStringLiteral("Corregir >>");
const QString TxtAceptar = QStringLiteral("Aceptar");
const QString TxtSalir = QStringLiteral("Salir");
const QString TituloMensajes = QStringLiteral("Análisis");

// Sizes of the three states, in twips.
constexpr int AnchoChequeo = 4590, AltoChequeo = 4305;
constexpr int AltoFallo = 7845;
constexpr int AnchoCorreccion = 9720;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect donde) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(donde);
    return l;
}

QIcon IconoFila(const QString& clave) {
    return Recursos::Icono(FrmAnalisis::RecursoIcono(clave));
}

} // namespace

FrmAnalisis::FrmAnalisis(QWidget* parent)
    : QDialog(parent ? parent : Plataforma::VentanaPrincipal()) {
    setObjectName(QStringLiteral("FrmAnalisis"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Verdana"), 8));

    LstVista = new QTreeWidget(this);
    LstVista->setObjectName(QStringLiteral("LstVista"));
    LstVista->setGeometry(RectTwips(60, 15, 4380, 2640));
    LstVista->setRootIsDecorated(false);
    LstVista->setColumnCount(2);
    LstVista->setHeaderLabels({QStringLiteral("Examinando..."), QStringLiteral("Estado")});
    LstVista->headerItem()->setIcon(0, IconoFila(QStringLiteral("ICO_EXPLORER")));
    LstVista->headerItem()->setIcon(1, IconoFila(QStringLiteral("ICO_RAYO")));
    AjustarColumnas();
    LstVista->setSelectionMode(QAbstractItemView::NoSelection);

    Barraprogreso = new QProgressBar(this);
    Barraprogreso->setObjectName(QStringLiteral("Barraprogreso"));
    Barraprogreso->setGeometry(RectTwips(45, 2700, 4380, 375));
    Barraprogreso->setRange(0, 100);
    Barraprogreso->setValue(0);

    LblUbicacion_2 = Etiqueta(this, "LblUbicacion_2", QString(), RectTwips(45, 3105, 4380, 240));
    LblUbicacion_2->setAlignment(Qt::AlignCenter);

    BotOpciones = new QPushButton(TxtAnalizar, this);
    BotOpciones->setObjectName(QStringLiteral("BotOpciones"));
    BotOpciones->setGeometry(RectTwips(3090, 3435, 1275, 435));
    BotOpciones->setAutoDefault(false);

    ManoBajo_0 = Etiqueta(this, "ManoBajo_0", QString(), RectTwips(180, 3540, 360, 360));
    ManoBajo_0->setPixmap(IconoFila(Analisis::IcoFlecha).pixmap(16, 16));
    LblUbicacion_3 = Etiqueta(this, "LblUbicacion_3", QStringLiteral("¿Cómo solucionarlo?"),
                              RectTwips(615, 3570, 2400, 240));
    TxtBoxMensajes_Error = new QPlainTextEdit(this);
    TxtBoxMensajes_Error->setObjectName(QStringLiteral("TxtBoxMensajes_Error"));
    TxtBoxMensajes_Error->setGeometry(RectTwips(45, 4065, 4380, 3345));
    TxtBoxMensajes_Error->setReadOnly(true);

    ManoBajo_1 = Etiqueta(this, "ManoBajo_1", QString(), RectTwips(4860, 0, 360, 360));
    ManoBajo_1->setPixmap(IconoFila(Analisis::IcoFlecha).pixmap(16, 16));
    LblUbicacion_1 =
        Etiqueta(this, "LblUbicacion_1",
                 QStringLiteral("Realize las oportunas modificaciones en el fichero de datos:"),
                 RectTwips(5160, 0, 4500, 420));
    LblUbicacion_1->setWordWrap(true);
    Utilities::EvitarPalabrasSueltas(LblUbicacion_1);
    RichTextBox_Fichero_Datos = new QPlainTextEdit(this);
    RichTextBox_Fichero_Datos->setObjectName(QStringLiteral("RichTextBox_Fichero_Datos"));
    RichTextBox_Fichero_Datos->setGeometry(RectTwips(4590, 450, 4995, 6975));
    RichTextBox_Fichero_Datos->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox_Fichero_Datos->installEventFilter(this);

    connect(BotOpciones, &QPushButton::clicked, this, &FrmAnalisis::BotOpciones_Click);

    chequeo.Vista = this;
    Form_Load();
}

FrmAnalisis::~FrmAnalisis() {
    Form_Unload();
}

QString FrmAnalisis::RecursoIcono(const QString& clave) {
    // The section headers use the pictures the rest of the program shows for them.
    static const QHash<QString, QString> comunes = {
        {QStringLiteral("ICO_ENTRADA"), QStringLiteral("ENTRADAS")},
        {QStringLiteral("ICO_SALIDA"), QStringLiteral("SALIDAS")},
        {QStringLiteral("ICO_REGLA"), QStringLiteral("REGLAS")},
        {QStringLiteral("ICO_MOTOR"), QStringLiteral("MOTOR")},
    };
    return comunes.value(clave, clave);
}

// The status column is as wide as its longest status (five sevenths and two sevenths of the
// list otherwise); the names column takes the rest of what the list shows.
void FrmAnalisis::AjustarColumnas() {
    const QFontMetrics fm = LstVista->fontMetrics();
    const int relleno = 2 * LstVista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    int estado = fm.horizontalAdvance(QStringLiteral("Estado")) + 16 + 6;
    for (const QString& t : {Analisis::EstadoCargando, Analisis::EstadoCorrecto,
                             Analisis::EstadoIncorrecto, Analisis::EstadoSatisfactorio})
        estado = std::max(estado, fm.horizontalAdvance(t));
    estado += relleno;
    const int visible = LstVista->width() - 2 * LstVista->frameWidth() -
                        LstVista->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int segunda = std::max(visible * 2 / 7, estado);
    LstVista->setColumnWidth(0, std::max(visible - segunda, visible / 3));
    LstVista->setColumnWidth(1, segunda);
}

void FrmAnalisis::Form_Load() {
    TxtBoxMensajes_Error->hide();
    MostrarAviso(false);
    MostrarCorreccion(false);
    LstVista->clear();
    Redimensionar(AltoChequeo, AnchoChequeo);
    Utilities::CentrarFormulario(this, 0);
}

void FrmAnalisis::Form_Unload() {
    chequeo.Vista = nullptr;
}

void FrmAnalisis::CargarYChequear(bool cargar, const QString& fichero, bool& error,
                                  QString& mensaje) {
    chequeo.CargarYChequear(cargar, fichero, error, mensaje);
}

QTreeWidgetItem* FrmAnalisis::AñadirPaso(const QString& clave, const QString& texto,
                                         const QString& icono) {
    const int i = chequeo.AñadirPaso(clave, texto, icono);
    if (listaPendiente)
        ReconstruirLista();
    return LstVista->topLevelItem(i);
}

void FrmAnalisis::MarcarCorrecto(QTreeWidgetItem* item, int& progreso) {
    const int i = LstVista->indexOfTopLevelItem(item);
    if (i >= 0 && i < chequeo.Filas.size())
        chequeo.MarcarCorrecto(i);
    progreso = chequeo.Progreso;
}

void FrmAnalisis::Redimensionar(int Alto, int Ancho) {
    altoPedido = Alto;
    anchoPedido = Ancho;
    Ajustar();
}

// The sizes asked for are outer sizes and the smallest ones: the window grows to hold what
// it shows, stays inside the screen, and comes back inside it when it grows.
void FrmAnalisis::Ajustar() {
    // The frame it has or will have: hidden between passes, it still leaves room for one.
    const QSize decoracion = Colocacion::DecoracionVentana(this);
    QRect contenido;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            contenido |= w->geometry();
    const int margen = Pixeles(45);
    const QSize necesario(contenido.right() + 1 + margen, contenido.bottom() + 1 + margen);
    const QSize pedido = QSize(Pixeles(anchoPedido), Pixeles(altoPedido)) - decoracion;
    setFixedSize(Colocacion::TamanoApertura(pedido, necesario, this));
    if (isVisible())
        Colocacion::MantenerEnPantalla(this);
}

void FrmAnalisis::MostrarAviso(bool visible) {
    ManoBajo_0->setVisible(visible);
    LblUbicacion_3->setVisible(visible);
    Ajustar();
}

void FrmAnalisis::MostrarCorreccion(bool visible) {
    ManoBajo_1->setVisible(visible);
    LblUbicacion_1->setVisible(visible);
    RichTextBox_Fichero_Datos->setVisible(visible);
    Ajustar();
}

bool FrmAnalisis::Analisis(bool ConCarga, const QString& Fichero) {
    // One analysis at a time: a second call while one is under way (from an event run during
    // a pass) would tangle the two; it is refused.
    if (ocupado)
        return false;
    if (!Utilities::ExisteArchivo(Fichero, true)) {
        Plataforma::MsgBox(QStringLiteral("No se encuentra el archivo: ") + Fichero +
                               QStringLiteral(", compruebe que existe en dicha ubicación."),
                           Plataforma::MB_EXCLAMACION, QStringLiteral("¡Atención! "));
        return false;
    }
    Abortado = false;
    CargarTrasAnalisis = ConCarga;
    FicheroAnalisis = Fichero;
    BotOpciones->setText(TxtAnalizar);
    BotOpciones->setEnabled(true);
    Continuar = false;
    Resultado = false;
    leidos.clear();
    LstVista->clear();
    chequeo.Filas.clear();
    TxtBoxMensajes_Error->clear();
    TxtBoxMensajes_Error->hide();
    MostrarAviso(false);
    MostrarCorreccion(false);
    TituloBase =
        QStringLiteral("Análisis de ") + Utilities::AbreviarRuta(Fichero) + QStringLiteral(" al ");
    setWindowTitle(TituloBase + QStringLiteral("0% completado"));
    Barraprogreso->setValue(0);
    LblUbicacion_2->clear();
    Redimensionar(AltoChequeo, AnchoChequeo);
    // While this window is up nothing else of the program takes commands, so no second
    // analysis can start before this one returns.
    setWindowModality(Qt::ApplicationModal);
    ocupado = true;
    if (ConCarga) {
        hide();
        Pasadas();
    } else {
        exec();
    }
    ocupado = false;
    return Resultado;
}

// The passes run one after the other in this loop: a failed pass waits here for the user,
// who corrects the file (another pass) or gives up.
void FrmAnalisis::Pasadas() {
    for (;;) {
        Kernel::LimpiarSistema(chequeo.SistemaLeido);
        QString mensaje;
        TxtBoxMensajes_Error->hide(); // an old explanation does not belong to this pass
        MostrarAviso(false);
        BotOpciones->setText(TxtCancelar);
        BotOpciones->setEnabled(true);
        LblUbicacion_2->setText(QStringLiteral("ANALIZANDO DATOS"));
        chequeo.Detener = false;
        bool error = true;
        enPasada = true;
        if (CargarTrasAnalisis)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        CargarYChequear(CargarTrasAnalisis, FicheroAnalisis, error, mensaje);
        if (CargarTrasAnalisis)
            QApplication::restoreOverrideCursor();
        enPasada = false;
        if (Abortado) {
            Kernel::LimpiarSistema(chequeo.SistemaLeido);
            return;
        }
        if (!error) {
            Resultado = true;
            if (CargarTrasAnalisis)
                FinAnalisis();
            else
                BotOpciones->setText(TxtSalir);
            return;
        }

        // A failed step without an explanation shows no empty hint.
        const bool conAviso = !mensaje.trimmed().isEmpty();
        LblUbicacion_2->setText(QStringLiteral("¡ DETECTADO ERROR !"));
        BotOpciones->setText(TxtCorregir);
        // A text the check could not read is never offered for correction: a save would
        // replace a file nobody saw.
        BotOpciones->setEnabled(chequeo.Lectura == Utilities::LECTURA_CORRECTA);
        TxtBoxMensajes_Error->setPlainText(mensaje);
        TxtBoxMensajes_Error->setVisible(conAviso);
        MostrarAviso(conAviso);
        Redimensionar(conAviso ? AltoFallo : AltoChequeo, AnchoChequeo);
        Continuar = false;
        if (!isVisible())
            show();
        Colocacion::MantenerEnPantalla(this);
        ReconstruirLista();
        raise();
        activateWindow();
        QEventLoop bucle;
        espera = &bucle;
        if (!Continuar && !Abortado)
            bucle.exec();
        espera = nullptr;
        if (Abortado) {
            Kernel::LimpiarSistema(chequeo.SistemaLeido);
            return;
        }
    }
}

void FrmAnalisis::FinAnalisis() {
    if (CargarTrasAnalisis) {
        Kernel::SistemaActual = chequeo.SistemaLeido; // the one place a file replaces it
        Kernel::SistemaSustituido();
    }
    BotOpciones->setText(TxtAnalizar);
    Resultado = true;
    Kernel::LimpiarSistema(chequeo.SistemaLeido);
    hide();
}

bool FrmAnalisis::ConfirmarSalida() {
    return Plataforma::MsgBox(QStringLiteral("¿Está seguro de que desea salir?"), 292,
                              TituloMensajes) == Plataforma::RES_SI;
}

// The user gave up: nothing is loaded; a pass under way stops at its next step.
void FrmAnalisis::Abandonar() {
    hide();
    Continuar = true;
    BotOpciones->setEnabled(true);
    Abortado = true;
    Resultado = false;
    chequeo.Detener = true;
    if (espera)
        espera->quit();
}

void FrmAnalisis::BotOpciones_Click() {
    const QString estado = BotOpciones->text();
    if (estado == TxtAnalizar) {
        if (!enPasada && !espera)
            Pasadas();
    } else if (estado == TxtCancelar) {
        if (ConfirmarSalida()) {
            Abandonar();
            BotOpciones->setText(TxtAnalizar);
        }
    } else if (estado == TxtCorregir) {
        AbrirCorreccion();
    } else if (estado == TxtAceptar) {
        GuardarCorreccion();
    } else if (estado == TxtSalir) {
        FinAnalisis();
    }
}

// Opens the file's text for correction, read again now: a file that cannot be read, or whose
// text the box cannot show at once, is not offered, and the user is told why.
void FrmAnalisis::AbrirCorreccion() {
    Correccion::Lectura lectura = Correccion::LeerParaCorregir(FicheroAnalisis);
    if (lectura.Estado != Correccion::CORRECCION_POSIBLE) {
        Plataforma::MsgBox(Correccion::MotivoSinCorreccion(lectura.Estado, FicheroAnalisis),
                           Plataforma::MB_EXCLAMACION, TituloMensajes);
        return;
    }
    leidos = std::move(lectura.Bytes);
    Redimensionar(AltoFallo, AnchoCorreccion);
    BotOpciones->setEnabled(false);
    BotOpciones->setText(TxtAceptar);
    MostrarAviso(false);
    MostrarCorreccion(true);
    RichTextBox_Fichero_Datos->setPlainText(lectura.Texto);
    RichTextBox_Fichero_Datos->setFocus();
}

QString FrmAnalisis::TextoCorregido() const {
    // The box's plain text would turn non-breaking spaces into blanks; its raw text keeps them.
    return Correccion::LineasDeLaCaja(RichTextBox_Fichero_Datos->document()->toRawText());
}

// Saves the corrected text (a fresh file renamed over the old one), and only over the text
// that was opened: a file changed or gone since is left alone. When it cannot be saved the
// user is told and keeps the text; otherwise a new pass starts.
void FrmAnalisis::GuardarCorreccion() {
    const Correccion::ResultadoGuardado r =
        Correccion::Guardar(FicheroAnalisis, leidos, TextoCorregido());
    if (r == Correccion::ARCHIVO_CAMBIADO) {
        Plataforma::MsgBox(Correccion::MensajeArchivoCambiado(FicheroAnalisis),
                           Plataforma::MB_EXCLAMACION, TituloMensajes);
        return;
    }
    if (r == Correccion::GUARDADO_FALLIDO) {
        const QFileInfo info(FicheroAnalisis);
        const QFileInfo carpeta(info.absolutePath());
        const bool soloLectura =
            (info.exists() && !info.isWritable()) || (carpeta.isDir() && !carpeta.isWritable());
        if (soloLectura)
            Plataforma::MsgBox(
                QStringLiteral("   Archivo de SÓLO LECTURA, no es posible modificarlo, a no\r\n"
                               "ser que sobre el path ejecute ATTRIB -R sobre el fichero en "
                               "cuestión."),
                Plataforma::MB_EXCLAMACION, TituloMensajes);
        else
            Plataforma::MsgBox(
                QStringLiteral("No se ha podido guardar el archivo: ") + FicheroAnalisis +
                    QStringLiteral(". El texto corregido se conserva en la ventana."),
                Plataforma::MB_EXCLAMACION, TituloMensajes);
        return;
    }
    leidos.clear();
    Continuar = true;
    Redimensionar(AltoChequeo, AnchoChequeo);
    MostrarCorreccion(false);
    BotOpciones->setText(TxtAnalizar);
    BotOpciones->setEnabled(true);
    if (espera)
        espera->quit();
}

bool FrmAnalisis::eventFilter(QObject* o, QEvent* e) {
    if (o == RichTextBox_Fichero_Datos && e->type() == QEvent::KeyRelease)
        RichTextBox_Fichero_Datos_KeyUp();
    return QDialog::eventFilter(o, e);
}

void FrmAnalisis::RichTextBox_Fichero_Datos_KeyUp() {
    if (BotOpciones->text() == TxtAceptar)
        BotOpciones->setEnabled(true);
}

void FrmAnalisis::reject() {
    // Escape answers only while a pass runs, as the "Cancelar" button.
    if (BotOpciones->text() == TxtCancelar)
        BotOpciones_Click();
}

void FrmAnalisis::showEvent(QShowEvent* e) {
    Form_Activate();
    QDialog::showEvent(e);
    Ajustar();
}

void FrmAnalisis::Form_Activate() {
    TituloBase = QStringLiteral("Análisis de ") + Utilities::AbreviarRuta(FicheroAnalisis) +
                 QStringLiteral(" al ");
    // The caption keeps the progress of the pass that is shown: the bar's, which each
    // analysis starts at 0 (the check run still holds the last run's until its first step).
    setWindowTitle(TituloBase + QString::number(Barraprogreso->value()) +
                   QStringLiteral("% completado"));
    ReconstruirLista();
}

// Closing the window by its close box never unloads it: after a successful check it only
// hides; otherwise the user is asked, and yes ends the analysis without loading.
void FrmAnalisis::closeEvent(QCloseEvent* e) {
    e->ignore();
    bool cancelar = true;
    Form_QueryUnload(cancelar);
}

void FrmAnalisis::Form_QueryUnload(bool& Cancel) {
    Cancel = true; // the user's close only ever hides the window
    if (BotOpciones->text() == TxtSalir) {
        FinAnalisis();
        return;
    }
    if (!ConfirmarSalida())
        return;
    Abandonar();
}

// ---- Rows ------------------------------------------------------------------------------

void FrmAnalisis::PintarFila(QTreeWidgetItem* item, const Analisis::Fila& f) {
    item->setText(0, f.Texto);
    item->setText(1, f.Estado);
    item->setIcon(0, IconoFila(f.Icono));
    item->setData(0, RolClave, f.Clave);
    item->setData(0, RolIcono, f.Icono);
}

// While the window is hidden (a load) the rows stay in the check run only; they are put into
// the list in one go when the window comes forward, so a large file is not slowed by a list
// that nobody sees.
void FrmAnalisis::ReconstruirLista() {
    if (!listaPendiente)
        return;
    listaPendiente = false;
    LstVista->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(chequeo.Filas.size());
    for (const Analisis::Fila& f : chequeo.Filas) {
        auto* item = new QTreeWidgetItem;
        PintarFila(item, f);
        items.append(item);
    }
    LstVista->addTopLevelItems(items);
    const int i = chequeo.FilaFallida() >= 0 ? chequeo.FilaFallida() : int(items.size()) - 1;
    if (i >= 0)
        LstVista->scrollToItem(items.at(i));
}

void FrmAnalisis::FilasVaciadas() {
    LstVista->clear();
    listaPendiente = !isVisible();
}

void FrmAnalisis::FilaAnadida(int indice, bool desplazar) {
    if (listaPendiente || !isVisible()) {
        listaPendiente = true;
        return;
    }
    auto* item = new QTreeWidgetItem(LstVista);
    PintarFila(item, chequeo.Filas.at(indice));
    if (desplazar)
        LstVista->scrollToItem(item);
}

void FrmAnalisis::FilaMarcada(int indice, bool desplazar) {
    if (listaPendiente || !isVisible()) {
        listaPendiente = true;
        return;
    }
    QTreeWidgetItem* item = LstVista->topLevelItem(indice);
    if (!item)
        return;
    PintarFila(item, chequeo.Filas.at(indice));
    if (desplazar && isVisible())
        LstVista->scrollToItem(item);
}

void FrmAnalisis::ProgresoCambiado(int progreso) {
    setWindowTitle(TituloBase + QString::number(progreso) + QStringLiteral("% completado"));
    Barraprogreso->setValue(progreso);
}

void FrmAnalisis::AnalisisSatisfactorio() {
    LblUbicacion_2->setText(QStringLiteral("ANÁLISIS SATISFACTORIO"));
}

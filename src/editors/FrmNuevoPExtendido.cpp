/*
 * Collects one new extended point, (X, Y), for a fuzzy set or for the variable's diffuser, as
 * Points::QDifusor selects. It works on copies of the basic points A to D and the existing
 * extended points, which EdicionPuntos::Leer reads once at opening. It opens with a random point
 * between A and B. The user can type X and Y, each box read when it is left, step either value
 * with the up/down widgets, or pick the mirror of an existing point. NuevoPunto::ValidarNuevoPunto
 * writes the reason for a refusal into MensajePunto, shown in LblMensaje. CoordenadasValidas
 * records whether the last typed coordinates parsed. "Aceptar" reads both boxes again and inserts
 * through EdicionPuntos::InsertarPExtendido.
 */
#include "editors/FrmNuevoPExtendido.h"

#include "common/ColocacionQt.h"
#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "editors/EdicionPuntos.h"
#include "editors/NuevoPunto.h"
#include "editors/UpDownWidget.h"
#include "model/Kernel.h"
#include "model/Points.h"
#include "resources/Recursos.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Two decimals, an exact half to the even digit.
double Redondear2(double v) {
    // Relies on the default round-to-nearest mode: 0.125 becomes 12.5 hundredths, nearbyint gives
    // 12, and the result is 0.12.
    return std::nearbyint(v * 100) / 100;
}

} // namespace

FrmNuevoPExtendido::FrmNuevoPExtendido(int IdVariable, int IdConjDif, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNuevoPExtendido"));
    setWindowTitle(QStringLiteral(" Nuevo Punto Extendido"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = Etiqueta(this, "Label1",
                      QStringLiteral("Al tratarse de un P.Extendido, éste podrá tomar cualquier "
                                     "valor sobre el eje X del C.Difuso EXCEPTO en el rango "
                                     "[B,C], es decir cualquier valor entre (A,B) y (C,D)."));
    Label2 = Etiqueta(this, "Label2",
                      QStringLiteral("El P.Extendido le va a permitir introducir un G.Verdad "
                                     "(altura del pto) dominio [0.0,1.0] en los nº reales."));
    for (QLabel* l : {Label1, Label2}) {
        l->setWordWrap(true);
        Utilities::EvitarPalabrasSueltas(l);
    }
    LblA = Etiqueta(this, "LblA", QStringLiteral("A: "));
    LblB = Etiqueta(this, "LblB", QStringLiteral("B:"));
    LblC = Etiqueta(this, "LblC", QStringLiteral("C:"));
    LblD = Etiqueta(this, "LblD", QStringLiteral("D:"));

    FraCoordD = new QGroupBox(this);
    FraCoordD->setObjectName(QStringLiteral("FraCoordD"));
    LblCoordD = Etiqueta(FraCoordD, "LblCoordD", QStringLiteral("(X : Y) = (Valor : G.Verdad)"));
    CoordPE = Etiqueta(FraCoordD, "CoordPE", QString());
    QFont negrita = CoordPE->font();
    negrita.setBold(true);
    CoordPE->setFont(negrita);
    LblX = Etiqueta(FraCoordD, "LblX", QStringLiteral("X:"));
    Txt_X = new QLineEdit(FraCoordD);
    Txt_X->setObjectName(QStringLiteral("Txt_X"));
    // Both coordinate boxes accept at most 25 characters.
    Txt_X->setMaxLength(25);
    UD_X = new UpDownWidget(FraCoordD);
    UD_X->setObjectName(QStringLiteral("UD_X"));
    LblEntre = Etiqueta(FraCoordD, "LblEntre", QString());
    LblFIncremento = Etiqueta(FraCoordD, "LblFIncremento", QString());
    LblY = Etiqueta(FraCoordD, "LblY", QStringLiteral("Y:"));
    Txt_Y = new QLineEdit(FraCoordD);
    Txt_Y->setObjectName(QStringLiteral("Txt_Y"));
    Txt_Y->setMaxLength(25);
    UD_Y = new UpDownWidget(FraCoordD);
    UD_Y->setObjectName(QStringLiteral("UD_Y"));
    Label4 = Etiqueta(FraCoordD, "Label4", QStringLiteral("Y MIN: 0.0"));
    Label3 = Etiqueta(FraCoordD, "Label3", QStringLiteral("Y MÁX: 1.0"));
    LblSimetria = Etiqueta(this, "LblSimetria", QStringLiteral(" Simétrico a: "));
    LstPtoSimetricos = new QComboBox(this);
    LstPtoSimetricos->setObjectName(QStringLiteral("LstPtoSimetricos"));
    LblMensaje = Etiqueta(this, "LblMensaje", QString());
    LblMensaje->setWordWrap(true);
    LblMensaje->setMinimumHeight(40);
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BotCancelar->setAutoDefault(false);

    auto* puntos = new QHBoxLayout;
    for (QLabel* l : {LblA, LblB, LblC, LblD})
        puntos->addWidget(l, 1);
    auto* rejilla = new QGridLayout(FraCoordD);
    rejilla->addWidget(LblCoordD, 0, 0, 1, 4);
    rejilla->addWidget(CoordPE, 1, 0, 1, 4);
    rejilla->addWidget(LblX, 2, 0);
    rejilla->addWidget(Txt_X, 2, 1);
    rejilla->addWidget(UD_X, 2, 2);
    rejilla->addWidget(LblEntre, 2, 3);
    rejilla->addWidget(LblFIncremento, 3, 1, 1, 3);
    rejilla->addWidget(LblY, 4, 0);
    rejilla->addWidget(Txt_Y, 4, 1);
    rejilla->addWidget(UD_Y, 4, 2);
    rejilla->addWidget(Label4, 5, 1);
    rejilla->addWidget(Label3, 5, 3);
    rejilla->setColumnStretch(1, 1);
    auto* simetria = new QHBoxLayout;
    simetria->addWidget(LblSimetria);
    simetria->addWidget(LstPtoSimetricos, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label1);
    capa->addWidget(Label2);
    capa->addLayout(puntos);
    capa->addWidget(FraCoordD);
    capa->addLayout(simetria);
    capa->addWidget(LblMensaje);
    capa->addLayout(botones);
    setTabOrder(Txt_X, Txt_Y);
    setTabOrder(Txt_Y, LstPtoSimetricos);
    setTabOrder(LstPtoSimetricos, BotAceptar);
    setTabOrder(BotAceptar, BotCancelar);

    // The target, fixed at opening.
    TipoEoS = Points::QEntrada ? CLASE_ENTRADA : CLASE_SALIDA;
    IdEoS = IdVariable;
    // The diffuser has no set index, so IdConjDifPunto is assigned only for a set and otherwise
    // keeps its initial value.
    ObjetoPunto = Points::QDifusor ? OBJ_DIFUSOR : OBJ_CONJUNTO;
    if (ObjetoPunto == OBJ_CONJUNTO)
        IdConjDifPunto = IdConjDif;
    EdicionPuntos::Objeto o;
    // On success the basic and extended points are copied; all later checks run on these copies,
    // not on the system.
    destinoValido =
        EdicionPuntos::Leer(Kernel::SistemaActual, TipoEoS, IdEoS, ObjetoPunto, IdConjDifPunto, o);
    if (destinoValido) {
        PBasicosCopia = o.PB;
        PExtendidosCopia = o.PE;
    }
    const auto& P = PBasicosCopia;
    // P[0] to P[3] are A, B, C and D, shown as the limits the side text refers to.
    LblA->setText(QStringLiteral("A: ") + Numeros::General(P[0]));
    LblB->setText(QStringLiteral("B: ") + Numeros::General(P[1]));
    LblC->setText(QStringLiteral("C: ") + Numeros::General(P[2]));
    LblD->setText(QStringLiteral("D: ") + Numeros::General(P[3]));

    // CargarPtoSimetricos.
    LstPtoSimetricos->addItem(Recursos::Icono(QStringLiteral("NADA")), QStringLiteral("<Ninguno>"),
                              QStringLiteral("N"));
    // Item data is "N" for none and "E" plus the candidate's index for a mirror point;
    // LstPtoSimetricos_Click reads the index back from that key.
    for (const NuevoPunto::Simetrico& s : NuevoPunto::Simetricos(P, PExtendidosCopia))
        LstPtoSimetricos->addItem(Recursos::Icono(QStringLiteral("FLECHA")), s.Texto,
                                  QStringLiteral("E%1").arg(s.Indice));
    // No item is selected at first, so the combo shows no choice until one is made.
    LstPtoSimetricos->setCurrentIndex(-1);

    // The random proposal on the rising side.
    YNuevo = Redondear2(Plataforma::Aleatorio());
    // X falls between A and B: with A=2, B=6 and a random factor of 0.25 it is 4*0.25+2 = 3, then
    // rounded to two decimals.
    XNuevo = Redondear2(std::abs(P[1] - P[0]) * Plataforma::Aleatorio() + P[0]);
    Txt_Y->setText(Numeros::Edicion(YNuevo));
    Txt_X->setText(Numeros::Edicion(XNuevo));
    MostrarPunto();
    // The proposal always lies on the A–B side, so that side is shown without calling
    // LadoTecleado.
    LblEntre->setText(NuevoPunto::TextoLado(NuevoPunto::LADO_AB));
    CoordenadasValidas = true;

    connect(UD_X, &UpDownWidget::Arriba, this, [this] { UD_X_Click(true); });
    connect(UD_X, &UpDownWidget::Abajo, this, [this] { UD_X_Click(false); });
    connect(UD_Y, &UpDownWidget::Arriba, this, [this] { UD_Y_Click(true); });
    connect(UD_Y, &UpDownWidget::Abajo, this, [this] { UD_Y_Click(false); });
    // activated fires only on a user choice, so the setCurrentIndex(0) calls in the other handlers
    // reset the combo without re-entering here.
    connect(LstPtoSimetricos, &QComboBox::activated, this,
            &FrmNuevoPExtendido::LstPtoSimetricos_Click);
    // A box is read when the user leaves it; Enter presses "Aceptar", which reads both.
    Txt_X->installEventFilter(this);
    Txt_Y->installEventFilter(this);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmNuevoPExtendido::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(Plataforma::Pixeles(6900));
    Colocacion::AjustarAlContenido(this, minimumSize());
    Utilities::CentrarFormulario(this, 0);
    Txt_X->setFocus();
}

bool FrmNuevoPExtendido::eventFilter(QObject* Objeto, QEvent* Evento) {
    // A click on "Aceptar" takes the focus before the click: the click reads both boxes itself,
    // so a refused Y keeps the dialog open at the first click as at the first Enter, instead of
    // being put back here and accepted by the click. Reaching the button with Tab still leaves
    // the box as any other move does.
    const bool haciaAceptar = Evento->type() == QEvent::FocusOut &&
                              static_cast<QFocusEvent*>(Evento)->reason() == Qt::MouseFocusReason &&
                              QApplication::focusWidget() == BotAceptar;
    // Only a box the user edited is read: setText clears the modified flag, so values the handlers
    // write never trigger a second check.
    for (QLineEdit* caja : {Txt_X, Txt_Y})
        if (Objeto == caja && Foco::SalioDeLaCaja(caja, Evento) && !haciaAceptar &&
            caja->isModified()) {
            // Cleared before the check, so a further focus change does not read the same text
            // again.
            caja->setModified(false);
            if (caja == Txt_X)
                ValidarTxtX();
            else
                ValidarTxtY();
        }
    return QDialog::eventFilter(Objeto, Evento);
}

void FrmNuevoPExtendido::MostrarPunto() {
    CoordPE->setText(NuevoPunto::TextoPunto(XNuevo, YNuevo));
}

void FrmNuevoPExtendido::LstPtoSimetricos_Click(int Indice) {
    const QString clave = LstPtoSimetricos->itemData(Indice).toString();
    // The "N" item, or any key without the E prefix, leaves the point as it is.
    if (!clave.startsWith(QLatin1Char('E')))
        return;
    // For the key "E3", mid(1) gives "3" and the candidate with Indice 3 is taken.
    const int i = clave.mid(1).toInt();
    // The candidates are computed again from the copies; when no candidate has this index, X and Y
    // stay as they were.
    for (const NuevoPunto::Simetrico& s : NuevoPunto::Simetricos(PBasicosCopia, PExtendidosCopia))
        if (s.Indice == i) {
            XNuevo = s.X;
            YNuevo = s.Y;
        }
    Txt_X->setText(Numeros::Edicion(XNuevo));
    Txt_Y->setText(Numeros::Edicion(YNuevo));
    MostrarPunto();
    // The candidate is checked at once: its own refusal shows, never one left by another value.
    CoordenadasValidas = true;
    NuevoPunto::ValidarNuevoPunto(ObjetoPunto, IdConjDifPunto, XNuevo, YNuevo, PBasicosCopia,
                                  PExtendidosCopia, MensajePunto);
    LblMensaje->setText(MensajePunto);
    // Between B and C neither branch runs, so the side text keeps whatever it showed before.
    if (XNuevo <= PBasicosCopia[1])
        LblEntre->setText(NuevoPunto::TextoLado(NuevoPunto::LADO_AB));
    else if (XNuevo >= PBasicosCopia[2])
        LblEntre->setText(NuevoPunto::TextoLado(NuevoPunto::LADO_CD));
}

void FrmNuevoPExtendido::UD_X_Click(bool Arriba) {
    // Stepping replaces any chosen mirror point, so the combo returns to "<Ninguno>".
    LstPtoSimetricos->setCurrentIndex(0);
    double nuevo = 0, paso = 0;
    NuevoPunto::Lado lado = NuevoPunto::LADO_NINGUNO;
    // When PasoX refuses the step, X, the side text and the increment text stay unchanged, but the
    // box is still rewritten from XNuevo.
    if (NuevoPunto::PasoX(XNuevo, Arriba, PBasicosCopia, nuevo, lado, paso)) {
        XNuevo = nuevo;
        LblEntre->setText(NuevoPunto::TextoLado(lado));
        LblFIncremento->setText(QStringLiteral("X Incr.: +/- ") + Numeros::General(paso));
    }
    Txt_X->setText(Numeros::Edicion(XNuevo));
    MostrarPunto();
    // The stepped value was never typed, so it counts as parsed; no point check runs here, and
    // LblMensaje keeps its last text.
    CoordenadasValidas = true;
}

void FrmNuevoPExtendido::UD_Y_Click(bool Arriba) {
    LstPtoSimetricos->setCurrentIndex(0);
    // The stepped Y goes through ValidarTxtY, the same parse and point check as a typed value.
    Txt_Y->setText(Numeros::Edicion(EdicionPuntos::CandidatoY(YNuevo, Arriba)));
    ValidarTxtY();
}

void FrmNuevoPExtendido::ValidarTxtX() {
    LstPtoSimetricos->setCurrentIndex(0);
    double v = 0;
    const auto& P = PBasicosCopia;
    // LadoTecleado parses the text and gives its side; LADO_NINGUNO marks unusable input, which
    // keeps the old XNuevo and selects the text for retyping.
    const NuevoPunto::Lado lado = NuevoPunto::LadoTecleado(Txt_X->text(), P, v);
    LblEntre->setText(NuevoPunto::TextoLado(lado));
    if (lado == NuevoPunto::LADO_NINGUNO) {
        CoordenadasValidas = false;
        Txt_X->selectAll();
    } else {
        XNuevo = v;
        CoordenadasValidas = true;
        NuevoPunto::ValidarNuevoPunto(ObjetoPunto, IdConjDifPunto, XNuevo, YNuevo, P,
                                      PExtendidosCopia, MensajePunto);
        LblMensaje->setText(MensajePunto);
    }
    MostrarPunto();
}

void FrmNuevoPExtendido::ValidarTxtY() {
    LstPtoSimetricos->setCurrentIndex(0);
    double v = 0;
    // Unparsable text such as "abc" is replaced by the last good Y and flagged; the point check
    // below still runs with that old Y.
    if (NuevoPunto::GradoTecleado(Txt_Y->text(), v)) {
        YNuevo = v;
    } else {
        Txt_Y->setText(Numeros::Edicion(YNuevo));
        CoordenadasValidas = false;
    }
    NuevoPunto::ValidarNuevoPunto(ObjetoPunto, IdConjDifPunto, XNuevo, YNuevo, PBasicosCopia,
                                  PExtendidosCopia, MensajePunto);
    LblMensaje->setText(MensajePunto);
    MostrarPunto();
}

void FrmNuevoPExtendido::BotAceptar_Click() {
    // X is read first because ValidarTxtX can set CoordenadasValidas back to true, while
    // ValidarTxtY can only clear it; the other order could hide a refused Y.
    ValidarTxtX();
    ValidarTxtY();
    QString mensaje;
    // A fresh message is built here, so the text shown on refusal belongs to the values just read.
    const bool valido = NuevoPunto::ValidarNuevoPunto(ObjetoPunto, IdConjDifPunto, XNuevo, YNuevo,
                                                      PBasicosCopia, PExtendidosCopia, mensaje);
    if (!valido || !CoordenadasValidas) {
        LblMensaje->setText(mensaje);
        return;
    }
    // The point goes in through the editors' own procedure, which also keeps the object
    // saveable; a refusal keeps the dialog open with its reason.
    if (destinoValido &&
        !EdicionPuntos::InsertarPExtendido(Kernel::SistemaActual, TipoEoS, IdEoS, ObjetoPunto,
                                           IdConjDifPunto, XNuevo, YNuevo, mensaje)) {
        LblMensaje->setText(mensaje);
        return;
    }
    // Reached once the point passed both checks and, for a valid target, was inserted.
    accept();
}

#include "common/Numeros.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Numeros {

QChar SignoDecimal() {
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

static QString ConSigno(QString s) {
    // Texts are built with '.' and take the locale's sign at the end.
    const QChar signo = SignoDecimal();
    if (signo != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), signo);
    return s;
}

static QString SinCerosFinales(QString s) {
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// From 2^39 on, neighbouring doubles lie more than 0.0001 apart: every such value already
// is its own 4-decimal rounding, and scaling it by 10,000 could overflow.
constexpr double kSinDecimales = 549755813888.0; // 2^39

// Plain digits, never an exponent: the shortest text that reads back as the same value.
static QString Corto(double v) {
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

double Redondear(double v, int Decimales) {
    const double escala = std::pow(10.0, Decimales);
    // From the first power of two whose neighbouring doubles lie more than one unit of the
    // last decimal apart (2^39 for 4 decimals), every value already is its own rounding, and
    // scaling it could overflow.
    const double sinDecimales = std::ldexp(1.0, int(std::floor(52 - std::log2(escala))) + 1);
    if (!std::isfinite(v) || std::fabs(v) >= sinDecimales)
        return v;
    const double escalado = v * escala;
    const double base = std::floor(escalado);
    const double resto = escalado - base;
    double r;
    // An exact half (within the noise of the scaling) goes to the even neighbour.
    if (std::fabs(resto - 0.5) < 1e-7 * std::max(1.0, std::fabs(escalado) * 1e-9))
        r = (std::fmod(base, 2.0) == 0.0) ? base : base + 1.0;
    else
        r = std::round(escalado);
    const double res = r / escala;
    return res == 0.0 ? 0.0 : res;
}

double Redondear4(double v) {
    return Redondear(v, 4);
}

QString General(double v) {
    if (!std::isfinite(v))
        return ConSigno(QString::number(v));
    if (std::fabs(v) >= kSinDecimales)
        return ConSigno(SinCerosFinales(Corto(v)));
    return ConSigno(SinCerosFinales(QString::number(Redondear4(v), 'f', 4)));
}

QString Edicion(double v) {
    if (!std::isfinite(v))
        return ConSigno(QString::number(v));
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // The same 15 digits written out in full (near the largest double they round up to
        // no double at all: then every digit of the value).
        const double quince = s.toDouble();
        s = Corto(std::isfinite(quince) ? quince : v);
    }
    return ConSigno(SinCerosFinales(s));
}

QString Fijo4(double v) {
    QString s = QString::number(v, 'f', 4);
    if (s == QLatin1String("-0.0000"))
        s = QStringLiteral("0.0000");
    return ConSigno(s);
}

QString SinRedondeo(double v) {
    if (!std::isfinite(v))
        return ConSigno(QString::number(v));
    return ConSigno(SinCerosFinales(Corto(v)));
}

bool Leer(const QString& texto, double& valor) {
    QString s = texto.trimmed();
    if (s.isEmpty())
        return false;
    int signos = 0;
    for (QChar& c : s) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            c = QLatin1Char('.');
            ++signos;
        } else if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('-') &&
                   c != QLatin1Char('+') && c != QLatin1Char('e') && c != QLatin1Char('E')) {
            return false;
        }
    }
    if (signos > 1)
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

bool Admisible(double v) {
    return std::isfinite(v) && std::fabs(v) <= MaximoValor;
}

bool LeerValor(const QString& texto, double& valor) {
    double v = 0;
    if (!Leer(texto, v) || !Admisible(v))
        return false;
    valor = v;
    return true;
}

bool LeerEntero(const QString& texto, int& valor) {
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const bool signo = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!signo && !(c.isDigit() && c.unicode() < 128))
            return false;
    }
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        return false;
    valor = v;
    return true;
}

} // namespace Numeros

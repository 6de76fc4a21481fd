#pragma once

#include <QString>

// A text of exactly N characters, as the fixed-width fields of a system hold it: shorter
// values are padded with blanks on the right and longer ones are cut. Comparisons of
// names and labels trim the blanks again (see NombreClave).
template <int N> class TextoFijo {
public:
    TextoFijo() : valor(N, QLatin1Char(' ')) {}
    TextoFijo(const QString& s) { asignar(s); }
    TextoFijo(const char* s) { asignar(QString::fromUtf8(s)); }
    TextoFijo& operator=(const QString& s) {
        asignar(s);
        return *this;
    }
    TextoFijo& operator=(const char* s) {
        asignar(QString::fromUtf8(s));
        return *this;
    }
    operator const QString&() const { return valor; }
    const QString& texto() const { return valor; }
    // The value without the padding blanks (and without blanks the user typed around it).
    QString trimmed() const { return valor.trimmed(); }
    static constexpr int Ancho = N;
    bool operator==(const TextoFijo& o) const { return valor == o.valor; }

private:
    void asignar(const QString& s) {
        valor = s.left(N);
        if (valor.size() < N)
            valor.append(QString(N - valor.size(), QLatin1Char(' ')));
    }
    QString valor;
};

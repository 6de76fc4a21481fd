#pragma once

// What a test may change for a while and must put back: the default locale, the current folder
// and the environment the program reads. A listener compares them before and after every test
// (the fixture already destroyed), fails the test that left one changed and puts it back, so no
// later test fails in its place, whatever the order the tests run in. Another listener fails
// the test that leaves a queued call behind, without running it.

#include <QLocale>

// The default locale set for the life of the object; the one before comes back after it.
class LocaleFijo {
public:
    explicit LocaleFijo(const QLocale& Locale) : anterior(QLocale()) {
        QLocale::setDefault(Locale);
    }
    ~LocaleFijo() { QLocale::setDefault(anterior); }
    LocaleFijo(const LocaleFijo&) = delete;
    LocaleFijo& operator=(const LocaleFijo&) = delete;

private:
    QLocale anterior;
};

// Installs those listeners (once, with the seam doubles' own).
void VigilarEstadoGlobal();

#include "common/PlataformaQt.h"
#include "common/UtilitiesQt.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does before running them, needs no application: starting one
    // would print Qt's start-up warnings among ctest's lines.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Offscreen, the windows see two screens side by side, as the program may: the first as
    // the platform gives it alone, the second to its right.
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QOR_TEST_DATA "/dos_pantallas.json");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    // Qt's own texts in Spanish, as the program loads them.
    Plataforma::InstalarTraduccionesQt();
    // Rows cut short show their whole text as a tool tip, as in the program.
    Utilities::InstalarAyudaDeFilasCortadas();
    return RUN_ALL_TESTS();
}

// Window tests never take part in the single-instance guard of a running program: before
// every test the guard gets a name of this test process, and a test that would end as a
// second copy fails instead of ending the test program (which would look like a pass).
#include "common/APIsQt.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class InstanciaPrueba : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        APIs::FijarNombreInstancia(
            QStringLiteral("qor-prueba-%1").arg(QCoreApplication::applicationPid()));
        APIs::InstalarTerminacion(
            [] { ADD_FAILURE() << "El programa habría terminado como segunda copia"; });
    }
};

const bool gInstanciaPrueba = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InstanciaPrueba);
    return true;
}();

} // namespace

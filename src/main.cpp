#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("QOR"));
    ventana.resize(800, 600);
    ventana.show();
    return app.exec();
}

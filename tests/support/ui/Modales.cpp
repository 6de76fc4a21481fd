#include "support/ui/Modales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

void AlAparecerModal(std::function<void(QWidget*)> Accion) {
    auto* temporizador = new QTimer;
    temporizador->setInterval(10);
    QElapsedTimer reloj;
    reloj.start();
    QObject::connect(temporizador, &QTimer::timeout, temporizador,
                     [temporizador, Accion = std::move(Accion), reloj] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal && modal->isVisible()) {
                             temporizador->stop();
                             temporizador->deleteLater();
                             Accion(modal);
                         } else if (reloj.elapsed() > 5000) {
                             temporizador->stop();
                             temporizador->deleteLater();
                             ADD_FAILURE() << "No apareció ninguna ventana modal";
                         }
                     });
    temporizador->start();
}

QAbstractButton* BotonConTexto(QWidget* Ventana, const QString& Texto) {
    for (auto* b : Ventana->findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == Texto)
            return b;
    return nullptr;
}

QStringList TextosDeBotones(QWidget* Ventana) {
    QStringList t;
    for (auto* b : Ventana->findChildren<QAbstractButton*>())
        if (b->isVisible())
            t.append(b->text().remove(QLatin1Char('&')));
    return t;
}

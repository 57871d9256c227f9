#pragma once

#include "transmission/windows/IndMail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The operator's side of IndMail. The box shows the stored address each
// time it is entered, so an address is typed only once the window is active
// and the box holds the focus: typed earlier, the late focus of the
// window's activation would put the stored address back over it.
inline bool IndMailPronta() {
    return IndMail::isLoaded() && IndMail::instance().isVisible() && IndMail::instance().isActiveWindow();
}

inline void DigitaEConfermaIndirizzo(const QString& indirizzo) {
    QLineEdit* casella = IndMail::instance().control<QLineEdit>("Txt_EMail");
    casella->setFocus();
    QCoreApplication::processEvents();
    casella->setText(indirizzo);
    QTest::mouseClick(IndMail::instance().control<QLabel>("Img_Conferma"), Qt::LeftButton);
}

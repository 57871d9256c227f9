#pragma once

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

// A shown window with the entry box under test and another box that holds
// the focus, for checks that give the focus back to a refused box.
class FocusedBoxTest : public ::testing::Test {
protected:
    FocusedBoxTest() {
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        window.show();
        other->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    QLineEdit* box;
    QLineEdit* other;
    ScriptedDialogs dlg;
};

#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The rows of the button's picture, inside its frame, that hold ink of its
// caption (dark pixels): first and last.
std::pair<int, int> inkedRows(QAbstractButton& button) {
    const QImage image = button.grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (qGray(image.pixel(x, y)) < 90) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST(ProgramStyle, IsTheApplicationsStyle) {
    EXPECT_NE(dynamic_cast<kl::ProgramStyle*>(QApplication::style()), nullptr);
}

TEST(ProgramStyle, ACaptionWiderThanItsButtonIsBrokenOverLinesAShortOneIsNot) {
    std::vector<std::unique_ptr<QAbstractButton>> buttons;
    buttons.push_back(std::make_unique<QPushButton>());
    buttons.push_back(std::make_unique<QRadioButton>());
    buttons.push_back(std::make_unique<QCheckBox>());
    for (auto& button : buttons) {
        SCOPED_TRACE(button->metaObject()->className());
        button->setFont(QFont("Tahoma", 8));
        button->resize(120, 44);
        const int line = QFontMetrics(button->font()).lineSpacing();

        button->setText("Compilazione Auto DPS 99 Edizioni");
        const auto [top, bottom] = inkedRows(*button);
        ASSERT_GE(top, 0);
        EXPECT_GT(bottom - top, line) << "two lines";

        button->setText("Conferma");
        const auto [shortTop, shortBottom] = inkedRows(*button);
        ASSERT_GE(shortTop, 0);
        EXPECT_LT(shortBottom - shortTop, line) << "one line";
    }
}

// A frame shown over other controls hides them; one that covers nothing, or
// only what is hidden, keeps the look of what it stands on, unless its
// design fills it.
TEST(ProgramStyle, AFrameShownOverControlsPaintsItsBackground) {
    QWidget window;
    window.resize(300, 200);
    auto* grid = new QPushButton("Riepilogo", &window);
    grid->setGeometry(10, 10, 200, 100);
    auto* detail = new QGroupBox("Dettaglio", &window);
    detail->setGeometry(10, 300, 200, 100);  // off the window, as laid out
    new QPushButton("Salva", detail);
    auto* beside = new QGroupBox("Accanto", &window);
    beside->setGeometry(220, 10, 70, 100);
    new QPushButton("OK", beside);
    auto* filled = new QGroupBox("Bianco", &window);  // filled by its design
    filled->setGeometry(220, 120, 70, 70);
    filled->setAutoFillBackground(true);
    new QPushButton("Vai", filled);
    detail->hide();
    window.show();
    EXPECT_TRUE(filled->autoFillBackground());
    EXPECT_FALSE(detail->autoFillBackground());
    EXPECT_FALSE(beside->autoFillBackground());
    detail->move(10, 10);
    detail->show();
    EXPECT_TRUE(detail->autoFillBackground()) << "shown in the grid's place";
    grid->hide();
    detail->move(10, 12);
    EXPECT_FALSE(detail->autoFillBackground()) << "over a hidden grid only";
    EXPECT_FALSE(beside->autoFillBackground());
    filled->move(220, 125);
    EXPECT_TRUE(filled->autoFillBackground()) << "filled by its design wherever it stands";
}

}  // namespace

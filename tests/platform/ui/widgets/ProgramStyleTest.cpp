#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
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

}  // namespace

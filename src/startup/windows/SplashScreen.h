#pragma once

#include "platform/ui/widgets/Form.h"

#include <QPixmap>
#include <QVector>

#include <memory>

namespace Ui {
class SplashScreen;
}

// The splash window of the start-up: the program's name and version and an
// animation of ten pictures (Banconota1 to Banconota10 of the picture
// library), one every quarter of a second on the program's monotonic clock.
// Its activation plays the animation, once the window is on the screen, and
// returns about 2.75 seconds after the loading; activated again, it plays it
// again.
class SplashScreen : public kl::Form<SplashScreen> {
    Q_OBJECT
public:
    SplashScreen();
    ~SplashScreen() override;

    // The animation, as the activation runs it (yielding at every pass).
    void animazione();
    // The index (1 to 10) of the picture shown last, 0 before the first.
    int immagineMostrata() const { return immagineMostrata_; }

    // The time each picture stays up, a quarter of a second unless set. Only
    // the walks' build of the program sets it (tests/app/scripted), so that
    // its many starts do not each wait for the animation; the program never
    // does.
    static void setPictureTimeForTests(qint64 ms);

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;

private:
    std::unique_ptr<Ui::SplashScreen> ui;
    QVector<QPixmap> imageListBanconote_;  // the ten pictures, index 0 = picture 1
    qint64 ultimoCambio_ = 0;              // monotonic ms of the last picture change
    int immagineMostrata_ = 0;
};

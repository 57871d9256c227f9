#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// The user's side of a test of modal windows: steps run in order, each once
// its condition holds, checked by a timer from whatever event loop is
// running (a modal window's, or a wait's).
class Regia : public QObject {
public:
    Regia() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { avanza(); });
        timer_.start();
    }
    Regia& quando(std::function<bool()> condizione, std::function<void()> azione) {
        passi_.push_back({std::move(condizione), std::move(azione)});
        return *this;
    }
    bool finita() const { return passi_.empty(); }

private:
    struct Passo {
        std::function<bool()> condizione;
        std::function<void()> azione;
    };
    void avanza() {
        if (inCorso_ || passi_.empty() || !passi_.front().condizione()) return;
        Passo passo = std::move(passi_.front());
        passi_.pop_front();
        inCorso_ = true;
        passo.azione();
        inCorso_ = false;
    }
    QTimer timer_;
    std::deque<Passo> passi_;
    bool inCorso_ = false;
};

#include "core/windows/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// A text put by the program leaves the box unmodified: only the user's
// edits are held to the limit, and only those that lengthen the text.
class LimiteDigitazione : public QValidator {
public:
    LimiteDigitazione(QLineEdit* casella, int massimo)
        : QValidator(casella), casella_(casella), massimo_(massimo), lunghezza_(casella->text().size()) {
        connect(casella, &QLineEdit::textChanged, this, [this](const QString& testo) { lunghezza_ = testo.size(); });
    }

    State validate(QString& testo, int& /*posizione*/) const override {
        const bool allunga = testo.size() > massimo_ && testo.size() > lunghezza_;
        return allunga && casella_->isModified() ? Invalid : Acceptable;
    }

private:
    QLineEdit* casella_;
    int massimo_;
    qsizetype lunghezza_;
};

}  // namespace

void LimitaDigitazione(QLineEdit* casella, int massimo) {
    casella->setMaxLength(32767);
    casella->setValidator(new LimiteDigitazione(casella, massimo));
}

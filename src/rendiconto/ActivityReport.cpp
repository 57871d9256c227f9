#include "rendiconto/ActivityReport.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/Sez2TextLines.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

constexpr int kCaratteriContati = 2500;

// Only the blanks: the report keeps the line breaks it starts or ends with.
QString senzaSpaziEsterni(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == u' ') ++inizio;
    while (fine > inizio && testo.at(fine - 1) == u' ') --fine;
    return testo.mid(inizio, fine - inizio);
}

}  // namespace

qint16 ContaNumeroRighe(const QString& testo) {
    QString resto = testo.left(kCaratteriContati);
    qint16 righe = 0;
    while (!resto.isEmpty()) {
        ProssimaRigaSez2(resto);
        ++righe;
    }
    return righe;
}

RelazioneAttivita::RelazioneAttivita() {
    riga_ = databaseAperto(g_dbKL5500)
                .openRecordset(QStringLiteral("SELECT RelazioneAttivita FROM Rendiconti WHERE ") +
                                   condizionePraticaOperatore(),
                               kl::RecordsetType::Dynaset);
}

RelazioneAttivita::~RelazioneAttivita() = default;

QString RelazioneAttivita::testo() const {
    if (riga_->eof()) return {};
    const kl::Variant valore = riga_->field(u"RelazioneAttivita");
    return valore.isNull() ? QString() : kl::CStr(valore);
}

void RelazioneAttivita::salva(const QString& testo) {
    riga_->edit();
    riga_->setField(u"RelazioneAttivita", kl::Variant(senzaSpaziEsterni(testo)));
    riga_->update();
}

#include "rendiconto/PaymentSection.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

QString testoONulla(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

}  // namespace

ContoVersamento ContoPredefinitoOperatore() {
    const auto rs =
        databaseAperto(g_dbKL5500)
            .openRecordset(QStringLiteral("SELECT ContIntCCSL, ContNumCCSL, ContDesBancaSL, ContAgeSL, "
                                          "ContIndirAgeSL FROM Operatore WHERE GrupOpe = ") +
                               sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore),
                           kl::RecordsetType::Snapshot);
    ContoVersamento conto;
    if (!rs->eof())
        conto = {testoONulla(rs->field(0)), testoONulla(rs->field(1)), testoONulla(rs->field(2)),
                 testoONulla(rs->field(3)), testoONulla(rs->field(4))};
    rs->close();
    return conto;
}

SezioneVersamento::SezioneVersamento() {
    riga_ = databaseAperto(g_dbKL5500)
                .openRecordset(QStringLiteral("SELECT ContIntCC, ContNumCC, ContDesBanca, ContAge, ContIndirAge, "
                                              "TotaleAnticipi, TotaleAnticipiEuro FROM Rendiconti WHERE ") +
                                   condizionePraticaOperatore(),
                               kl::RecordsetType::Dynaset);
}

SezioneVersamento::~SezioneVersamento() = default;

kl::Variant SezioneVersamento::campo(const char16_t* nome) const {
    return riga_->eof() ? kl::Variant::null() : riga_->field(QStringView(nome));
}

bool SezioneVersamento::contoInserito() const { return !campo(u"ContIntCC").isNull(); }

ContoVersamento SezioneVersamento::conto() const {
    return {testoONulla(campo(u"ContIntCC")), testoONulla(campo(u"ContNumCC")), testoONulla(campo(u"ContDesBanca")),
            testoONulla(campo(u"ContAge")), testoONulla(campo(u"ContIndirAge"))};
}

kl::Variant SezioneVersamento::anticipiLire() const { return campo(u"TotaleAnticipi"); }

kl::Variant SezioneVersamento::anticipiEuro() const { return campo(u"TotaleAnticipiEuro"); }

void SezioneVersamento::salva(const ContoVersamento& conto, const kl::Variant& lire, const kl::Variant& euro) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    riga_->edit();
    riga_->setField(u"ContIntCC", kl::Variant(conto.ContIntCC));
    riga_->setField(u"ContNumCC", kl::Variant(conto.ContNumCC));
    riga_->setField(u"ContDesBanca", kl::Variant(conto.ContDesBanca));
    riga_->setField(u"ContAge", kl::Variant(conto.ContAge));
    riga_->setField(u"ContIndirAge", kl::Variant(conto.ContIndirAge));
    riga_->setField(u"TotaleAnticipi", lire);
    riga_->setField(u"TotaleAnticipiEuro", euro);
    riga_->update();
    transazione.commit();
}

QString AnticipiInEuro(const QString& lire) {
    return kl::Format(kl::Variant(kl::CDbl(kl::Variant(lire)) / kLirePerEuro), QStringLiteral("##,###,##0.00"));
}

QString AnticipiInLire(const QString& euro) {
    return kl::Format(kl::Variant(kl::CDbl(kl::Variant(euro)) * kLirePerEuro), QStringLiteral("###,###,###,##0"));
}

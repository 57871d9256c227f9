#include "r1print/rev2/windows/StRendicontiII.h"

#include "ui_StRendicontiII.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/ModelloR1II.h"
#include "r1print/rev2/QuoteParteII.h"

StRendicontiII::StRendicontiII() : ui(std::make_unique<Ui::StRendicontiII>()) {
    ui->setupUi(this);
    adottaStato(stato);
}

StRendicontiII::~StRendicontiII() = default;

void StRendicontiII::caricaDatiStampa() { CaricaDatiIntestazione(stato); }

void StRendicontiII::stampaModello(std::optional<qint32> attivita) {
    stato.AttivitaScelta = attivita;
    StampaModelloR1(stato);
}

void StRendicontiII::stampaQuoteParte(kl::ReportControl& report, AttesaStampa& attesa) {
    StampaQuoteParteSez5C(stato, report, attesa);
}

#include "moc_StRendicontiII.cpp"

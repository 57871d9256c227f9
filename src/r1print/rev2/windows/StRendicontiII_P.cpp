#include "r1print/rev2/windows/StRendicontiII_P.h"

#include "ui_StRendicontiII_P.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/ModelloR1IIP.h"
#include "r1print/rev2/p/QuoteParteIIP.h"

StRendicontiII_P::StRendicontiII_P() : ui(std::make_unique<Ui::StRendicontiII_P>()) {
    ui->setupUi(this);
    adottaStato(stato);
}

StRendicontiII_P::~StRendicontiII_P() = default;

void StRendicontiII_P::caricaDatiStampa() { CaricaDatiStampa(stato); }

void StRendicontiII_P::stampaModello(std::optional<qint32> attivita) {
    stato.AttivitaScelta = attivita;
    StampaModelloR1(stato);
}

void StRendicontiII_P::stampaQuoteParte(kl::ReportControl& report, AttesaStampa& attesa) {
    StampaQuoteParteSez5C(stato, report, attesa);
}

#include "moc_StRendicontiII_P.cpp"

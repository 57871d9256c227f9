#include "r1print/oldm/ModelloRendiconti.h"

#include "r1print/oldm/DatiComplessivi.h"
#include "r1print/oldm/FrontespizioRendiconti.h"
#include "r1print/oldm/Sez1Attivita.h"
#include "r1print/oldm/Sez1Intervento.h"
#include "r1print/oldm/Sez2Relazione.h"
#include "r1print/oldm/Sez34Versamento.h"
#include "r1print/oldm/Sez5Elenchi.h"
#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/R1PrintDriver.h"
#include "r1print/current/R1SectionRows.h"

#include "calc/ExpectedValue.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"

namespace {

StatoRendiconti& rendiconti(R1PageState& stato) { return static_cast<StatoRendiconti&>(stato); }

// The activity types of the hour totals by structure.
QString tipi() {
    if (g_StrutturaProgetto == QLatin1String("S"))
        return QStringLiteral(" AND (Corsi.TipoAttivita = 'C' OR Corsi.TipoAttivita = 'P')");
    if (g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    return QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
}

ModelloR1 modello() {
    ModelloR1 m;
    m.frontespizio = [](R1PageState& s) { StampaFrontespizio(rendiconti(s)); };
    m.sez1Attivita = [](R1PageState& s) { StampaSez1Attivita(rendiconti(s)); };
    m.sez1Intervento = [](R1PageState& s) { StampaSez1Intervento(rendiconti(s)); };
    m.datiComplessivi = [](R1PageState& s) { StampaDatiComplessivi(rendiconti(s)); };
    m.sez2 = [](R1PageState& s) { StSezione2(rendiconti(s)); };
    m.sez34 = [](R1PageState& s) { StSezione3_4(rendiconti(s)); };
    m.sez5A = [](R1PageState& s) { StampaSez5AAllievi(rendiconti(s), true, 0); };
    m.riepilogoCommittenti = [](R1PageState& s) { StampaSez5ARiepilogoCommittenti(rendiconti(s), 0); };
    m.sez5B = [](R1PageState& s) { StampaSez5BDocenti(rendiconti(s), true, 0); };
    m.sez5C = [](R1PageState& s) { StampaSez5CNonRendicontate(rendiconti(s)); };
    m.totaliDatiComplessivi = [](R1PageState& s) { ApriTotaliDatiComplessivi(rendiconti(s)); };
    m.chiudiTotaliDatiComplessivi = [](R1PageState& s) { rendiconti(s).RsOre.reset(); };
    m.avvisiRigaComandoDebug = false;
    m.progettiL2OperazioniP = false;
    m.attesa = AttesaR1::SenzaCedere;
    return m;
}

}  // namespace

void ApriTotaliDatiComplessivi(StatoRendiconti& stato) {
    const QString tipiOre = tipi();
    const QString anno = QString::number(g_CodDiret) + QStringLiteral("-") + g_AnnGest;
    const QString principali = anno == QLatin1String("13-2008") || anno == QLatin1String("13-2009")
                                   ? QStringLiteral(" AND Corsi.ProgrAccorp = 0")
                                   : QString();
    const QString pratica = r1rows::filtroPratica();
    stato.RsStampa = r1rows::apriConContesto(QStringLiteral("SELECT Sum(Corsi.RendOre) FROM Corsi WHERE ") + pratica +
                                             QStringLiteral(" AND Corsi.Rendicontato = 'S'") + tipiOre + principali);
    stato.RsOre = r1rows::apriConContesto(
        QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) FROM Centri_di_Costo_Spese RIGHT JOIN (Corsi INNER JOIN "
                       "Val_Att_e_Ore ON Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) ON "
                       "(Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore.Cod_Spesa) AND "
                       "(Centri_di_Costo_Spese.Cod_Gruppo = Val_Att_e_Ore.Cod_Gruppo) WHERE ") +
        pratica + QStringLiteral(" AND Corsi.Rendicontato = 'S'") + tipiOre +
        QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = 99 AND Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'"));
    stato.RsOreRiconosciute =
        r1rows::apriConContesto(QStringLiteral("SELECT Sum(Corsi.RiconOre) FROM Corsi WHERE ") + pratica +
                                QStringLiteral(" AND Corsi.Certificato = 'S'") + tipiOre + principali);
    stato.RsAllievi = r1rows::allieviRendicontati();
    stato.RsAllieviRiconosciuti = r1rows::allieviRiconosciuti();
    stato.RsValoreAtteso = r1rows::totaliVA();
    stato.TotaleValoreAtteso = 0;
    auto attivita = r1rows::apriConContesto(QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE ") + pratica +
                                            QStringLiteral(" AND Corsi.Rendicontato = 'S'"));
    for (; !attivita->eof(); attivita->moveNext()) {
        const kl::Variant valore = CaricaStampaValoreAttesoChiusura(kl::CLng(attivita->field(0)));
        if (valore.isNull()) {
            stato.TotaleValoreAtteso = -1;
            break;
        }
        stato.TotaleValoreAtteso += kl::CDbl(valore);
    }
}

void StampaModelloR1(StatoRendiconti& stato) { StampaModelloR1(stato, modello()); }

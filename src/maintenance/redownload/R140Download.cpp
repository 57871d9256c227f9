#include "maintenance/redownload/R140Download.h"

#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/ControlFileCounts.h"
#include "maintenance/closing/ClosingDownloadSteps.h"
#include "maintenance/redownload/R140FileLayouts.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"

const QStringList& FileR140() {
    static const QStringList nomi = {QStringLiteral("R140_SEDE_RENDICONTO"),
                                     QStringLiteral("R140_CORSI"),
                                     QStringLiteral("R140_CONSUNTIVI"),
                                     QStringLiteral("R140_ALLIEVI"),
                                     QStringLiteral("R140_FREQUENZE"),
                                     QStringLiteral("R140_FREQ_AZI"),
                                     QStringLiteral("R140_DOCENTI"),
                                     QStringLiteral("R140_DOCENZE"),
                                     QStringLiteral("R140_ATT_AZI"),
                                     QStringLiteral("R140_SPESE_ATT"),
                                     QStringLiteral("R140_SPESE_AZI"),
                                     QStringLiteral("R140_GIUSTIF"),
                                     QStringLiteral("R140_QQPP"),
                                     QStringLiteral("R140_CIF")};
    return nomi;
}

bool ScaricaR140Consuntivo(FinestraServizi& finestra, const QString& operazione) {
    return RichiediDatiScarico(finestra, QStringLiteral("SCARICAR140CONSUNTIVO"), operazione,
                               QStringLiteral("Scarico dati Consuntivo"));
}

bool VerificaPresenzaDatiConsuntivo(ContestoCaricamentoRend& contesto) {
    QString prima;
    {
        kl::TextFileReader file(kl::inProgramFolder(QStringLiteral("PROVVI_CONTROLLO.txt")));
        if (file.atEnd()) kl::raiseError(kl::err::InputPastEndOfFile, QStringLiteral("VerificaPresenzaDatiConsuntivo"));
        prima = file.readLine();
    }
    ScomponiRecordRendiconti(contesto, prima);
    // Every name and count read before any is judged.
    const std::vector<qint64> conteggi = ConteggiFileControllo(contesto.CampiRecordRend, r140::tracciato::kControllo,
                                                               QStringLiteral("SCARICAR140CONSUNTIVO"));
    const auto zero = [&](int n) { return conteggi.at(size_t(n / 2 - 1)) == 0; };
    using r140::tracciato::campoConteggio;
    if (zero(campoConteggio(u"R140_SEDE_RENDICONTO")) || zero(campoConteggio(u"R140_CONSUNTIVI"))) return false;
    if (!zero(campoConteggio(u"R140_GIUSTIF")) && !zero(campoConteggio(u"R140_QQPP"))) return true;
    return ElencoAttivitaTipo(g_NumPratica);
}

void SpostaFileR140(const QString& estensione) {
    ArchiviaFileScaricati(QStringLiteral("scaricoR140"), FileR140(), estensione);
}

#include "services/windows/ElencoAnomalie.h"

#include "ui_ElencoAnomalie.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "startchecks/ApprovedItem356Anomalies.h"

namespace {

const QString kTitoloConferma = QStringLiteral("Conferma rimozione avviso");
const QString kSeparatoreAnomalie = QStringLiteral("      -      ");

QString testoCampo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

}  // namespace

ElencoAnomalie::ElencoAnomalie() : ui(std::make_unique<Ui::ElencoAnomalie>()) {
    ui->setupUi(this);
    on(ui->cmdNonVisualizzare, &QPushButton::clicked, [this] { cmdNonVisualizzare_Click(); });
    on(ui->cmdNonVisualizzarePiu, &QPushButton::clicked, [this] { cmdNonVisualizzarePiu_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
}

ElencoAnomalie::~ElencoAnomalie() = default;

void ElencoAnomalie::onLoad() {
    Loading caricamento(*this);
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM AAAnomaliaSpesa_35_6 WHERE Avvisa = 'S' "
                                                              "ORDER BY CodDiret, AnnGest"));
    for (; !rs->eof(); rs->moveNext())
        ui->listPratAnom->addItem(testoCampo(rs->field("CodDiret")) + QStringLiteral(" / ") +
                                  testoCampo(rs->field("AnnGest")) + kSeparatoreAnomalie +
                                  testoCampo(rs->field("NumPratica")) + kSeparatoreAnomalie +
                                  testoCampo(rs->field("R1TX")));
}

void ElencoAnomalie::cmdNonVisualizzare_Click() {
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione dall'elenco delle anomalie verranno "
                                                  "rimosse le pratiche per le quali è già avvenuto l'invio del "
                                                  "rendiconto."),
                                   QStringLiteral("Procedere?")}),
                   kl::vbYesNo, kTitoloConferma);
    if (risposta != kl::Answer::Yes) return;
    NascondiAnomalieSpesa_35_6(true);
    unload();
}

void ElencoAnomalie::cmdNonVisualizzarePiu_Click() {
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Confermando l'operazione l'elenco delle anomalie non verrà piu' visualizzato."),
                        QStringLiteral("Si ricorda che l'elenco è stato salvato nel file "),
                        kl::programFolder() + QStringLiteral("/ElencoAnomalieSpesa35_6.txt"),
                        QStringLiteral("Procedere?")}),
                   kl::vbYesNo, kTitoloConferma);
    if (risposta != kl::Answer::Yes) return;
    NascondiAnomalieSpesa_35_6(false);
    unload();
}

#include "moc_ElencoAnomalie.cpp"

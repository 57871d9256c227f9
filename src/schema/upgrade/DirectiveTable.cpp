#include "schema/upgrade/DirectiveTable.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/upgrade/FieldPrimitives.h"
#include "schema/upgrade/FieldRebuild.h"
#include "schema/upgrade/UpgradeSupport.h"

#include <QFileInfo>

using kl::Variant;
using kl::upgrade::kImpossibileContinuare;

namespace {

bool presentInProgramFolder(const QString& name) {
    return QFileInfo::exists(kl::programpath::resolve(kl::inProgramFolder(name)));
}

const QString kDirettiveGestibili = QStringLiteral("Errore in aggiornamento tabella direttive gestibili, ");

QString controlFieldMessage(const QString& label) {
    return kDirettiveGestibili + QStringLiteral("aggiunta del campo di controllo '") + label + QStringLiteral("'. ") +
           kImpossibileContinuare;
}

QString directiveFieldMessage(const QString& name) {
    return QStringLiteral("Errore in aggiornamento tabella Direttiva, aggiunta del campo ") + name +
           QStringLiteral(". ") + kImpossibileContinuare;
}

struct DirectiveField {
    DefinizioneCampo field;
    QString message;
};

DefinizioneCampo textFlag(const QString& name, int size, int position, bool zeroLength, const Variant& def) {
    return campoTesto(name, size, position, Variant(zeroLength), def);
}

// Rows 3 to 24 of the step, in their order.
QList<DirectiveField> laterFields() {
    const Variant empty(QString{});
    const auto flag = [&](const QString& name, const QString& messageName = QString()) {
        return DirectiveField{textFlag(name, 1, 0, true, empty),
                              directiveFieldMessage(messageName.isEmpty() ? name : messageName)};
    };
    return {
        {textFlag("StrutturaProgetto", 1, 5, true, empty), controlFieldMessage("struttura a progetto")},
        {campoNumero("RAmmesso", kl::dbType::Boolean, 6, Variant(true)),
         controlFieldMessage("direttiva ammessa al rendiconto finale")},
        {textFlag("Autocertificato", 1, 7, true, Variant("N")), controlFieldMessage("Rendiconto Certificato")},
        {textFlag("RilevaAssunzioni", 1, 8, true, Variant("N")), controlFieldMessage("Rilevazione Numero Assunzioni")},
        {textFlag("GestioneCommittenti", 1, 0, false, Variant("N")), directiveFieldMessage("GestioneCommittenti")},
        {textFlag("ObbligoChiusura", 1, 0, false, Variant("N")), directiveFieldMessage("ObbligoChiusura")},
        {textFlag("ObbligoGiustificativi", 1, 0, false, Variant("S")), directiveFieldMessage("ObbligoGiustificativi")},
        flag("TotContrConsuntivo", "TOT_CONTR_CONSUNTIVO"),
        flag("TotContrRiconosciuto", "TOT_CONTR_RICONOSCIUTO"),
        {textFlag("TipoAttRendiconto", 10, 0, true, empty), directiveFieldMessage("TipoAttRendiconto")},
        flag("DecurtazioneAllievi"),
        flag("ObbligoFineCorso"),
        flag("AssocMacrovoci"),
        flag("ObbligoAllieviRendicontabili"),
        flag("CheckList"),
        flag("FlagForfaitCIF"),
        flag("FlagPercReal"),
        {campoNumero("PercMINreal", kl::dbType::Double, 0, Variant::null()), directiveFieldMessage("PercMINreal")},
        flag("TipoCreaOperazione"),
        flag("UtilizzaCoeffIstr"),
        {campoNumero("PercDecurtazioneAllievi", kl::dbType::Byte, 0, Variant::null()),
         directiveFieldMessage("PercDecurtazioneAllievi")},
        {textFlag("StrutturaDirettiva", 2, 0, true, empty), directiveFieldMessage("StrutturaDirettiva")},
    };
}

}  // namespace

namespace {
bool& svuotaDirettiva() {
    static bool svuota = false;
    return svuota;
}
}  // namespace

bool DirettivaDaSvuotare() { return svuotaDirettiva(); }

bool CaricamentoTabelleDecodificaPrevisto() {
    return presentInProgramFolder(QStringLiteral("installa.tab")) !=
           presentInProgramFolder(QStringLiteral("aggiorna.tab"));
}

void AggiornaTabellaDirettiva() {
    svuotaDirettiva() = false;
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    // The definition is fetched again before each field, so that each
    // primitive sees the fields added before it.
    const auto direttiva = [&db] { return db.tableDef(QStringLiteral("Direttiva")); };

    const quint8 decentrato = AddField(textFlag("Decentrato", 1, 4, true, Variant::null()), *direttiva(), db, true);
    if (decentrato == 2) {
        kl::upgrade::stopUpgrade(controlFieldMessage("chiusura necessaria o meno per l'accesso al rendiconto finale"));
    }
    const bool svuota = decentrato == 0 && presentInProgramFolder(QStringLiteral("direttiva.txt")) &&
                        CaricamentoTabelleDecodificaPrevisto();

    auto table = direttiva();
    if (EditFLength(*table->fields()[QStringLiteral("Descrizione")], 3, 80, 250, *table, db) == 2)
        kl::upgrade::stopUpgrade(kDirettiveGestibili + QStringLiteral("aumento del campo 'Descrizione'. ") +
                                 kImpossibileContinuare);

    for (const DirectiveField& row : laterFields()) {
        if (AddField(row.field, *direttiva(), db, true) == 2) kl::upgrade::stopUpgrade(row.message);
    }
    transaction.commit();
    svuotaDirettiva() = svuota;
}

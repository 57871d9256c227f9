#include "schema/driver/DriverFieldSteps.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Field.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "schema/upgrade/FieldRebuild.h"
#include "maintenance/ExistenceChecks.h"
#include "schema/upgrade/SmallSteps.h"
#include "schema/upgrade/UpgradeSupport.h"

using kl::Variant;
using kl::upgrade::kImpossibileContinuare;

namespace kl::upgrade::driver {

namespace fieldsteps_detail {

QString mainTable(const QString& table) { return table.endsWith(QStringLiteral("_Provvi")) ? table.chopped(7) : table; }

QString withTail(const QString& message) { return message + u' ' + kImpossibileContinuare; }

const QString kAggiornamentoTabella = QStringLiteral("Errore in aggiornamento tabella ");

// Field definitions as the driver gives them: Required False unless told,
// ordinal position 0.
DefinizioneCampo numero(const QString& name, int type, bool required = false) {
    return campoNumero(name, type, 0, Variant::null(), required);
}

DefinizioneCampo testo(const QString& name, int size, const Variant& zeroLength, const Variant& def) {
    return campoTesto(name, size, 0, zeroLength, def);
}

const Variant kVuoto = Variant(QString());
const Variant kSi = Variant(true);
const Variant kNo = Variant(false);
const Variant kNull = Variant::null();

AggiuntaCampo aggiunta(const QString& table, const DefinizioneCampo& field) {
    return {table, field, messaggioAggiunta(table, field.nome)};
}

AllargamentoCampo fisso(const QString& table, const QString& field, int position, int from, int to) {
    return {table, field, position, from, to, false, messaggioAumento(table, field)};
}

AllargamentoCampo condizionato(const QString& table, const QString& field, int from, int to) {
    return {table, field, 0, from, to, true, messaggioDimensione(table, field)};
}

// A field added to Rendiconti and to the output of QryOperRend.
struct AggiuntaRendiconti {
    DefinizioneCampo campo;
    QString descrizione;
};

void aggiungiARendiconti(const QList<AggiuntaRendiconti>& aggiunte) {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    for (const AggiuntaRendiconti& a : aggiunte) {
        auto table = db.tableDef(QStringLiteral("Rendiconti"));
        auto query = db.queryDef(QStringLiteral("QryOperRend"));
        if (AddField2(a.campo, *table, *query, db) == 2) stopUpgrade(messaggioRendiconti(a.descrizione));
    }
    transaction.commit();
}

}  // namespace fieldsteps_detail

using namespace fieldsteps_detail;

QString messaggioAggiunta(const QString& tabella, const QString& campo) {
    return withTail(kAggiornamentoTabella + mainTable(tabella) + QStringLiteral(", aggiunta del campo ") + campo +
                    u'.');
}

QString messaggioAumento(const QString& tabella, const QString& campo) {
    return withTail(kAggiornamentoTabella + mainTable(tabella) + QStringLiteral(", aumento del campo '") + campo +
                    QStringLiteral("'."));
}

QString messaggioDimensione(const QString& tabella, const QString& campo) {
    return withTail(kAggiornamentoTabella + mainTable(tabella) +
                    QStringLiteral(", aumento della dimensione del campo ") + campo + u'.');
}

QString messaggioRendiconti(const QString& descrizione) {
    return withTail(QStringLiteral("Errore in aggiornamento tabella dei rendiconti, aggiunta del campo '") +
                    descrizione + QStringLiteral("'."));
}

QString messaggioModifica(const QString& tabella, const QString& campo) {
    return withTail(kAggiornamentoTabella + mainTable(tabella) + QStringLiteral(", modifica del campo '") + campo +
                    QStringLiteral("'."));
}

void aggiungiCampi(const QList<AggiuntaCampo>& aggiunte) {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    for (const AggiuntaCampo& a : aggiunte) {
        // Fetched again for each field, so that it holds the fields added
        // before it.
        auto table = db.tableDef(a.tabella);
        if (AddField(a.campo, *table, db, true) == 2) stopUpgrade(a.messaggio);
    }
    transaction.commit();
}

void allargaCampi(const QList<AllargamentoCampo>& allargamenti) {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    for (const AllargamentoCampo& a : allargamenti) {
        auto table = db.tableDef(a.tabella);
        auto field = table->fields()[a.campo];
        int position = a.posizione;
        if (a.condizionato) {
            if (field->size() >= a.dimensioneNuova) continue;
            position = field->ordinalPosition();
        }
        if (EditFLength(*field, position, a.dimensioneAttuale, a.dimensioneNuova, *table, db) == 2)
            stopUpgrade(a.messaggio);
    }
    transaction.commit();
}

void step10_DescrizioneCausaleSoppressione() {
    allargaCampi({fisso(QStringLiteral("CausaleSoppressione"), QStringLiteral("Descrizione"), 0, 50, 100)});
}

void step11_CodConteggio() {
    aggiungiCampi({aggiunta(QStringLiteral("Centri_di_Costo_Spese"), numero("Cod_Conteggio", dbType::Integer))});
}

void step12_CodConteggioInQuery() {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    auto table = db.tableDefs()[QStringLiteral("Centri_di_Costo_Spese")];
    auto query = db.queryDefs()[QStringLiteral("Qry_Val_Att_e_Ore")];
    if (AddField3(QStringLiteral("Cod_Conteggio"), *table, *query, db) == 2)
        stopUpgrade(
            withTail(QStringLiteral("Errore in aggiornamento query Qry_Val_Att_e_Ore, aggiunta del campo "
                                    "Cod_Conteggio.")));
    transaction.commit();
}

void step14_ConcorreFonti() {
    aggiungiCampi({aggiunta(QStringLiteral("Centri_di_Costo"), testo("Concorre_Fonti", 1, kSi, kNull))});
}

void step19_FaxEmailRendiconti() {
    const QString sede = QStringLiteral("fax della sede legale per il rendiconto finale");
    const QString amm = QStringLiteral("fax della sede amministrativa per il rendiconto finale");
    aggiungiARendiconti({
        {testo("PrefFaxSedeRend", 4, kSi, kVuoto), sede},
        {testo("FaxSedeRend", 8, kSi, kVuoto), sede},
        {testo("EmailRend", 80, kSi, kVuoto), QStringLiteral("email della sede legale per il rendiconto finale")},
        {testo("PrefFaxAmmRend", 4, kSi, kVuoto), amm},
        {testo("FaxAmmRend", 8, kSi, kVuoto), amm},
        {testo("EmailAmmRend", 80, kSi, kVuoto),
         QStringLiteral("email della sede amministrativa per il rendiconto finale")},
    });
}

void step20_Indirizzi() {
    allargaCampi({
        fisso(QStringLiteral("Operatore"), QStringLiteral("IndirSL"), 0, 40, 50),
        fisso(QStringLiteral("AllieviAnagrafica"), QStringLiteral("IndirRes"), 19, 40, 50),
        fisso(QStringLiteral("DocentiAnagrafica"), QStringLiteral("IndirRes"), 17, 40, 50),
        fisso(QStringLiteral("Spese_Sostenute_SEDEGIUST"), QStringLiteral("IndirSedeGiust"), 6, 40, 50),
        fisso(QStringLiteral("Spese_Sostenute_CARICAEST"), QStringLiteral("IndirSedeGiust"), 12, 40, 50),
        fisso(QStringLiteral("Rendiconti"), QStringLiteral("IndirSedeRend"), 7, 40, 50),
        fisso(QStringLiteral("Rendiconti"), QStringLiteral("IndirAmmRend"), 14, 40, 50),
        fisso(QStringLiteral("Rendiconti"), QStringLiteral("ContIndirAge"), 22, 30, 50),
    });
}

void step21_VerbaleRendiconti() {
    aggiungiARendiconti({
        {testo("IdRevisore", 5, kSi, kVuoto), QStringLiteral("revisore di rendiconto certificato")},
        {numero("NumVerbale", dbType::Long), QStringLiteral("numero verbale di svincolo saldo")},
        {numero("DataVerbale", dbType::Date), QStringLiteral("data verbale di svincolo saldo")},
        {testo("NoteVerbale", 255, kSi, kVuoto), QStringLiteral("note verbale di svincolo saldo")},
        {testo("Esito", 1, kSi, kVuoto), QStringLiteral("esito verbale di svincolo saldo")},
    });
}

void step26_ProvPraticaRiconVA() {
    const QString corsi = QStringLiteral("Corsi");
    aggiungiCampi(
        {aggiunta(corsi, testo("Prov_Pratica", 2, kSi, kNull)), aggiunta(corsi, numero("RiconVA", dbType::Integer))});
}

void step28_SoloCofinanziamento() {
    // The step writes the two names in lower case; the engine finds the
    // tables whatever the case, and the messages keep the step's spelling.
    aggiungiCampi(
        {aggiunta(QStringLiteral("Centri_di_costo"), testo("SoloCofinanziamento", 1, kNo, Variant("N"))),
         aggiunta(QStringLiteral("Centri_di_costo_spese"), testo("SoloCofinanziamento", 1, kNo, Variant("N")))});
}

void step34_CampiCommittentiCorsi() {
    const QString corsi = QStringLiteral("Corsi");
    aggiungiCampi({
        aggiunta(corsi, numero("CodPercorso", dbType::Byte)),
        aggiunta(corsi, testo("CommittentiGestiti", 1, kNo, Variant("N"))),
        aggiunta(corsi, testo("CommittentiGestitiRicon", 1, kNo, Variant("N"))),
        aggiunta(corsi, testo("NumPraticaPadre", 20, kSi, kVuoto)),
        aggiunta(corsi, numero("ConteggioContrPrivato", dbType::Byte, true)),
    });
}

void step42_NumAllievi() {
    QList<AggiuntaCampo> list;
    for (const char* t : {"Consuntivi", "Consuntivi_Provvi", "Riconosciuti", "Riconosciuti_Provvi"})
        list << aggiunta(QString::fromLatin1(t), numero("NumAllievi", dbType::Integer));
    aggiungiCampi(list);
}

void step44_ContribPrivatoEuro() {
    aggiungiCampi({aggiunta(QStringLiteral("Spese_Sostenute"), numero("ContribPrivatoEuro", dbType::Double))});
}

void step46_CommittenteIscrizioni() {
    const QString t = QStringLiteral("AllieviIscrizioni");
    aggiungiCampi({aggiunta(t, testo("AzIpAddress", 20, kSi, kVuoto)), aggiunta(t, numero("AzCodice", dbType::Long)),
                   aggiunta(t, numero("AzCompSubCodice", dbType::Long))});
}

void step54_MacrocorsiDecurtazioni() {
    const QString corsi = QStringLiteral("Corsi");
    aggiungiCampi({aggiunta(corsi, numero("ProgrMacrocorso", dbType::Integer)),
                   aggiunta(corsi, numero("IdMacrocorso", dbType::Long)),
                   aggiunta(corsi, numero("ImportoDecurtazioni", dbType::Double)),
                   aggiunta(corsi, testo("DecurtazioneParametro", 1, kSi, kVuoto))});
}

void step56_TipoRapportoOreIscrizioni() {
    const QString t = QStringLiteral("AllieviIscrizioni");
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), testo("TipoRapporto", 2, kSi, kVuoto)),
                   aggiunta(t, numero("OreAssenzaAnnue", dbType::Integer)),
                   aggiunta(t, numero("OreCredForm", dbType::Integer)),
                   aggiunta(t, numero("OreRiduzione", dbType::Integer))});
}

void step57_DataRichiestaRevisore() {
    // The original first asks whether the field exists and does nothing with
    // the answer: the addition below makes the same test.
    aggiungiCampi({aggiunta(QStringLiteral("Rendiconti"), testo("DataRichiestaRevisore", 10, kSi, kVuoto))});
}

void step58_RegoleDecurtParam() {
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), testo("RegoleDecurtParam", 6, kSi, kVuoto))});
}

void step60_PrimoAllargamentoTelefoni() {
    const QString op = QStringLiteral("Operatore");
    const QString rend = QStringLiteral("Rendiconti");
    allargaCampi({
        condizionato(op, QStringLiteral("TelSL"), 8, 13),
        condizionato(rend, QStringLiteral("TelSedeRend"), 8, 13),
        condizionato(rend, QStringLiteral("FaxSedeRend"), 8, 15),
        condizionato(rend, QStringLiteral("TelAmmRend"), 8, 13),
        condizionato(rend, QStringLiteral("FaxAmmRend"), 8, 15),
        condizionato(op, QStringLiteral("ContDesBancaSL"), 30, 80),
        condizionato(rend, QStringLiteral("ContDesBanca"), 30, 80),
    });
}

void step61_OreModulo() {
    aggiungiCampi({{QStringLiteral("AllieviIscrizioni"), numero("OreModulo", dbType::Integer),
                    withTail(QStringLiteral("Errore nell' aggiornamento della tabella AllieviIscrizioni, aggiunta del "
                                            "campo OreModulo."))}});
}

void step62_SecondoAllargamentoTelefoni() {
    const QString rend = QStringLiteral("Rendiconti");
    allargaCampi({
        condizionato(QStringLiteral("Operatore"), QStringLiteral("TelSL"), 13, 20),
        condizionato(rend, QStringLiteral("TelSedeRend"), 13, 20),
        condizionato(rend, QStringLiteral("FaxSedeRend"), 15, 20),
        condizionato(rend, QStringLiteral("TelAmmRend"), 13, 20),
        condizionato(rend, QStringLiteral("FaxAmmRend"), 15, 20),
        condizionato(QStringLiteral("Spese_Sostenute_SEDEGIUST"), QStringLiteral("TelSedeGiust"), 8, 20),
    });
}

void step64_ConsuntivoStampatoTrasmesso() {
    const QString rend = QStringLiteral("Rendiconti");
    aggiungiCampi({aggiunta(rend, testo("ConsuntivoStampato", 1, kSi, kVuoto)),
                   aggiunta(rend, testo("ConsuntivoTrasmesso", 1, kSi, kVuoto))});
}

void step65_TelResNumProtAtto() {
    allargaCampi({condizionato(QStringLiteral("DocentiAnagrafica"), QStringLiteral("TelRes"), 8, 20),
                  condizionato(QStringLiteral("Corsi"), QStringLiteral("NumProtAtto"), 6, 20)});
}

void step66_NotePercMin() {
    aggiungiCampi({aggiunta(QStringLiteral("AziendeCorsi"), testo("NotePercMin", 80, kSi, kVuoto)),
                   aggiunta(QStringLiteral("AziendeCorsi_Provvi"), testo("NotePercMin", 80, kSi, kVuoto))});
}

void step69_RideterPubbRicon() {
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), numero("RideterPubbRicon", dbType::Double))});
}

void step71_TelResAllievi() {
    allargaCampi({fisso(QStringLiteral("AllieviAnagrafica"), QStringLiteral("TelRes"), 21, 8, 10)});
}

void step73_DescArticolo() {
    aggiungiCampi({aggiunta(QStringLiteral("AllieviIscrizioni"), testo("DescArticolo", 45, kSi, kVuoto))});
}

void step74_ContIndirAgeSL() {
    allargaCampi({condizionato(QStringLiteral("Operatore"), QStringLiteral("ContIndirAgeSL"), 30, 80)});
}

void step82_CodiceAzione() { aggiungiCampi({aggiunta(QStringLiteral("Corsi"), numero("CodiceAzione", dbType::Byte))}); }

void step84_AllieviRendicontabili() {
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), numero("AllieviRendicontabili", dbType::Integer))});
}

void step89_CodificheVerbaleSvincoloSaldo() {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    const QString table = QStringLiteral("VerbaleSvincoloSaldo");
    // The first field is asked for as "codasse": the engine finds it
    // whatever the case.
    for (const QString& name : {QStringLiteral("codasse"), QStringLiteral("CodMisura"), QStringLiteral("CodAzione")}) {
        auto def = db.tableDefs()[table];
        auto field = def->fields()[name];
        if (EditFLength(*field, field->ordinalPosition(), 2, 10, *def, db) == 2)
            stopUpgrade(messaggioModifica(table, field->name()));
    }
    transaction.commit();
}

void step90_OperazioneRiconosciutoAutomatico() {
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), numero("IdOperazione", dbType::Long)),
                   aggiunta(QStringLiteral("Corsi"), testo("RiconosciutoAutomatico", 1, kSi, kNull))});
}

void step93_ScaricoAmmissibili() {
    aggiungiCampi({aggiunta(QStringLiteral("Rendiconti"), testo("ScaricoAmmissibili", 1, kSi, kNull))});
}

void step96_ModuloApprendistato() {
    aggiungiCampi({aggiunta(QStringLiteral("Corsi"), testo("ModuloApprendistato", 1, kSi, Variant("N")))});
}

void step97_CodiceCUP() { aggiungiCampi({aggiunta(QStringLiteral("Corsi"), testo("CodiceCUP", 15, kSi, kVuoto))}); }

void step98_TotaliSpesaRiconosciuti() {
    QList<AggiuntaCampo> list;
    for (const char* t : {"Riconosciuti", "Riconosciuti_Provvi"})
        for (const char* f : {"Totale_Spesa_EuroOriginale", "Totale_Spesa_EuroRidotta"})
            list << aggiunta(QString::fromLatin1(t), numero(QString::fromLatin1(f), dbType::Double));
    aggiungiCampi(list);
}

void step99_CoeffQuotaPri() {
    aggiungiCampi({aggiunta(QStringLiteral("AziendeCorsi"), numero("CoeffQuotaPri", dbType::Double)),
                   aggiunta(QStringLiteral("AziendeCorsi_Provvi"), numero("CoeffQuotaPri", dbType::Double))});
}

void step100_PercDecurtazioneAllievi() {
    aggiungiCampi({aggiunta(QStringLiteral("Direttiva"), numero("PercDecurtazioneAllievi", dbType::Byte))});
}

void step101_TotSpesaPieno() {
    QList<AggiuntaCampo> list;
    for (const char* t : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"}) {
        const QString name = QString::fromLatin1(t);
        if (EsisteTabella(name)) list << aggiunta(name, numero("Tot_SpesaPieno", dbType::Double));
    }
    aggiungiCampi(list);
}

void codiceConversioneStatiEsteri() {
    const QString tabella = QStringLiteral("StatiEsteri");
    const QString nome = QStringLiteral("CodiceConversione");
    constexpr int terzo = 2;  // ordinal positions count from 0
    Database& db = *g_dbKL5500;
    if (!kl::upgrade::hasTable(db, tabella) || kl::upgrade::hasField(*db.tableDefs()[tabella], nome)) return;
    Transaction transaction(db);
    const auto campi = db.tableDefs()[tabella]->fields();
    for (int i = campi.count() - 1; i >= 0; --i) campi[i]->setOrdinalPosition(i < terzo ? i : i + 1);
    if (AddField(campoTesto(nome, 4, terzo, kSi, kNull), *db.tableDefs()[tabella], db, true) == 2)
        stopUpgrade(messaggioAggiunta(tabella, nome));
    transaction.commit();
}

}  // namespace kl::upgrade::driver

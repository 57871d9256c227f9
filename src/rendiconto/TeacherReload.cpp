#include "rendiconto/TeacherReload.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

// The width of each of the three experience columns.
constexpr int kPezzoEsperienza = 255;

void scriviDocente(kl::Recordset& rs, const Campi& c) {
    rs.setField(u"Cognome", rendiconto::senzaSpazi(c[1]));
    rs.setField(u"Nome", rendiconto::senzaSpazi(c[2]));
    rendiconto::scriviNascitaESesso(rs, c);
    rs.setField(u"ComuneRes", rendiconto::senzaSpazi(c[8]));
    rs.setField(u"EsteroRes", rendiconto::senzaSpazi(c[9]));
    rs.setField(u"CittaEsteraRes", rendiconto::testoS(c[10]));
    rs.setField(u"IndirRes", rendiconto::testoS(c[11]));
    rs.setField(u"CAPRes", rendiconto::testoS(c[12]));
    rs.setField(u"PrefRes", rendiconto::testoS(c[13]));
    rs.setField(u"TelRes", rendiconto::testoS(c[14]));
    rs.setField(u"TitoloStudio", rendiconto::testoS(c[15]));
    if (!VarianteInStringa(rs.field(u"EsperienzeProf1")).isEmpty()) return;
    const QString& esperienza = c[16];
    rs.setField(u"EsperienzeProf1", kl::Variant(esperienza.left(kPezzoEsperienza)));
    rs.setField(u"EsperienzeProf2", kl::Variant(esperienza.mid(kPezzoEsperienza, kPezzoEsperienza)));
    rs.setField(u"EsperienzeProf3", kl::Variant(esperienza.mid(2 * kPezzoEsperienza)));
}

}  // namespace

bool CaricaDocentiR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::RigaDiComando,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("resume")};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaDocentiR140"), ritenta, [&] {
        auto docenti = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        rendiconto::Scorrimento modo;
        modo.didascalia = QStringLiteral("Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi");
        modo.dimensionaBarra = false;
        rendiconto::scorriFile(contesto, nomeFile, modo, [&](const Campi& c) {
            const QString codFiscale = senzaSpaziAgliEstremi(c[0]);
            docenti->findFirst(QStringLiteral("CodFiscale=") + sqlTesto(codFiscale));
            if (docenti->noMatch()) {
                docenti->addNew();
                docenti->setField(u"CodFiscale", kl::Variant(codFiscale));
            } else {
                docenti->edit();
            }
            scriviDocente(*docenti, c);
            docenti->update();
        });
        docenti->close();
        return true;
    });
}

bool CaricaDocenzeR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("resume")};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaIscri"), ritenta, [&] {
        auto docenze = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        const auto corsi = g_dbKL5500->openRecordset(QStringLiteral("Corsi"), kl::RecordsetType::Snapshot);
        rendiconto::scorriFile(contesto, nomeFile,
                               {QStringLiteral("Caricamento file ") + nomeFile + QStringLiteral(" Docenze")},
                               [&](const Campi& c) {
                                   const QString idAttivita = rendiconto::intero(c[0]);
                                   const QString codFiscale = senzaSpaziAgliEstremi(c[1]);
                                   docenze->findFirst(QStringLiteral("IdAttivita=") + idAttivita +
                                                      QStringLiteral(" AND CodFiscale=") + sqlTesto(codFiscale));
                                   if (!docenze->noMatch()) {
                                       docenze->edit();
                                   } else {
                                       corsi->findFirst(QStringLiteral("IdAttivita=") + idAttivita);
                                       if (corsi->noMatch()) return;
                                       docenze->addNew();
                                       docenze->setField(u"IdAttivita", caricamento::inLong(c[0]));
                                       docenze->setField(u"CodFiscale", kl::Variant(codFiscale));
                                   }
                                   if (!c[3].isEmpty() && CampoInNumero(docenze->field(u"OreDocenza")) == 0)
                                       docenze->setField(u"OreDocenza", caricamento::inIntero(c[3]));
                                   docenze->update();
                               });
        docenze->close();
        return true;
    });
}

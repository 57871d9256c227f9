#include "rendiconto/AttendanceHours.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"

#include <limits>
#include <optional>

namespace {

int entro16Bit(int valore) {
    if (valore < std::numeric_limits<qint16>::min() || valore > std::numeric_limits<qint16>::max())
        kl::raiseError(kl::err::Overflow, QStringLiteral("CaricaOrePresenzaModuli"));
    return valore;
}

int oreMemorizzate(const kl::Recordset& rs, int colonna) { return OreMemorizzate(rs.field(colonna)); }

const QString kFile = QStringLiteral("OrePresenzaModuli.tx1");

}  // namespace

int OreMemorizzate(const kl::Variant& valore) {
    // A whole number within 16 bits, as the Integer columns hold, is its
    // own value; any other value takes the general conversions and their
    // errors.
    switch (valore.type()) {
    case kl::Variant::Type::Byte:
    case kl::Variant::Type::Integer:
    case kl::Variant::Type::Long:
        if (valore.integerValue() >= std::numeric_limits<qint16>::min() &&
            valore.integerValue() <= std::numeric_limits<qint16>::max())
            return int(valore.integerValue());
        break;
    default: break;
    }
    return kl::CInt(kl::Variant(CampoInNumero(valore)));
}

int OrePresenzaDelModulo(int oreModulo, int oreRiduzione, int oreAssenza, int oreCredito) {
    return entro16Bit(entro16Bit(oreModulo - oreRiduzione) - entro16Bit(oreAssenza - oreCredito));
}

bool CaricaOrePresenzaModuli(ContestoCaricamentoRend& contesto) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("resume")};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaOrePresenzaModuli"), ritenta, [&] {
        // Only the columns looked at or written are read.
        auto iscrizioni = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, CodFiscale, Ritirato, "
                                                                   "OreAssenzaAnnue, OreRiduzione, OreCredForm, "
                                                                   "OreModulo, OrePresenza FROM AllieviIscrizioni"),
                                                    kl::RecordsetType::Dynaset);
        // The columns of every line, found once by name.
        const int colOreAssenzaAnnue = iscrizioni->fieldIndex(u"OreAssenzaAnnue");
        const int colOreRiduzione = iscrizioni->fieldIndex(u"OreRiduzione");
        const int colOreCredForm = iscrizioni->fieldIndex(u"OreCredForm");
        const int colOreModulo = iscrizioni->fieldIndex(u"OreModulo");
        const int colOrePresenza = iscrizioni->fieldIndex(u"OrePresenza");
        // The first enrolment of the line's activity and tax code that is
        // not withdrawn ("Ritirato = False": 0) and has its absence hours,
        // found by its key among the rows read once.
        rendiconto::RigheChiave righe(
            rendiconto::ColonneChiave{{QStringLiteral("IdAttivita"), QStringLiteral("Ritirato")},
                                      {QStringLiteral("CodFiscale")},
                                      {QStringLiteral("OreAssenzaAnnue")}});
        rendiconto::scorriFile(contesto, kFile,
                               {QStringLiteral("Caricamento OrePresenzaModuli.tx1  -  Iscrizione Allievi")},
                               [&](const rendiconto::Campi& c) {
                                   // Every field is read by its reader before the
                                   // enrolment is looked for: a refused one fails the
                                   // file, whatever line it is on.
                                   const CampiDiRiga campi(c, kFile, ServizioDelFile(kFile));
                                   const qint32 id = campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
                                   const QString codFiscale =
                                       senzaSpaziAgliEstremi(campi.testoFino(4, QStringLiteral("CodFiscale"), -1));
                                   // Empty hours are none: the line is skipped.
                                   if (senzaSpaziAgliEstremi(c[4]).isEmpty()) return;
                                   const int oreModulo = campi.intero(5, QStringLiteral("OreModulo"), kMassimoInteger);
                                   const auto chiave =
                                       rendiconto::chiaveCriterio({QString::number(id), QStringLiteral("0")},
                                                                  {codFiscale});
                                   const auto iscrizione = chiave ? righe.trova(*iscrizioni, *chiave) : std::nullopt;
                                   if (!iscrizione) return;
                                   iscrizioni->setBookmark(*iscrizione);
                                   const int presenza =
                                       OrePresenzaDelModulo(oreModulo, oreMemorizzate(*iscrizioni, colOreRiduzione),
                                                            oreMemorizzate(*iscrizioni, colOreAssenzaAnnue),
                                                            oreMemorizzate(*iscrizioni, colOreCredForm));
                                   iscrizioni->edit();
                                   iscrizioni->setField(colOreModulo,
                                                        kl::Variant::fromInteger(static_cast<qint16>(oreModulo)));
                                   if (presenza >= 0)
                                       iscrizioni->setField(colOrePresenza,
                                                            kl::Variant::fromInteger(static_cast<qint16>(presenza)));
                                   else if (g_ModoEsecuzione == QLatin1String("DEBUG"))
                                       kl::MsgBox(QStringLiteral("Il numero di ore di presenza risulta negativo."));
                                   iscrizioni->update();
                               });
        iscrizioni->close();
        return true;
    });
}

// The record a run that changes both databases leaves for the next start:
// whatever the bytes, reading them never fails other than by refusing; a
// record read is exactly the bytes its writer gives for it (nothing lax is
// accepted), and checking it against a program folder refuses or accepts
// without touching a file.

#include "FuzzSupport.h"

#include "maintenance/UnfinishedRunRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString errore;
    const std::optional<RegistroCorsa> registro = LeggiRegistroCorsa(bytes, &errore);
    if (!registro) {
        if (errore.isEmpty()) fuzz::invariantBroken("a refusal without its reason");
        return 0;
    }
    if (TestoRegistroCorsa(*registro) != bytes) fuzz::invariantBroken("a record read that its writer would not write");
    const QString cartella = fuzz::scratchFolder();
    const QString esito = ControllaRegistroCorsa(*registro, cartella, cartella + QStringLiteral("/KL5500.mdb"),
                                                 cartella + QStringLiteral("/TenutaDoc.mdb"));
    if (esito.isEmpty() && (!registro->copiaKL5500.startsWith(cartella) || !registro->copiaVX7310.startsWith(cartella)))
        fuzz::invariantBroken("a copy outside the program folder accepted");
    return 0;
}

#pragma once

#include <QString>
#include <QtGlobal>

// The flat-rate CIF choice and the flat-rate CIF shares (GiustifCorsi rows
// with ProgrGiustificativo "000000" and AnnualitaCIF "0000") in the receipts
// database, read on g_cnVX7310 as the caller left it open; none opens or
// closes the connection.

// FlagForfaitCIF of the receipts database's Direttiva row is "S" (Null is
// not). No row, a closed connection or any database error reach the caller
// (3021 for no row).
bool DirettivaFlagForfaitCIF(quint8 CodDiret, const QString& AnnGest);

// The working dossier's choice: "N" when the working directive does not offer
// the flat rate (ConvenzioneSceltaCIFAnnualita is then not read); otherwise
// "S" when ForfaitCIF of the dossier's ConvenzioneSceltaCIFAnnualita row is
// "S", "N" for anything else. Any failure (a missing row, a closed
// connection): with the command line "DEBUG" the box "Resume" retries the
// read; otherwise, or when the retries end, the "Anomalia Bloccante" box and
// the end of the program (kl::ProgramEnded).
QString LeggiSceltaForfaitCIFDirettiva();

// Flat-rate CIF shares exist on the dossier's courses whose TipoPOR is 4
// and whose Certificato633 is not "S" (Null included). Errors reach the
// caller.
bool EsisteQuotaParteForfaitPraticaPOR4(const QString& NumPratica);

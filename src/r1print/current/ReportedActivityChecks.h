#pragma once

// Whether the working-context dossier (GrupOpe, Operatore, AnnGest and
// NumPratica of Corsi) has no reported course (Rendicontato "S") or no
// certified one (Certificato "S"). Read only; database errors reach the
// caller.
bool NessunaAttivitaRendicontata();
bool NessunaAttivitaCertificata();

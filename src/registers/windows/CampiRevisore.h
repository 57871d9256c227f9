#pragma once

namespace kl {
class Recordset;
class Window;
}  // namespace kl

// The auditor's boxes and labels as the register card (RevAnagrafe) and the
// auditor choice (RevSele) both name them: txtCodFiscale, txtCognome,
// txtNome, txtSocieta, txtIndirRes, lblComResDes, lblCodComuneRes,
// lblProvRes, txtCapRes, txtPrefRes, txtTelRes, txtPrefFax, txtFax,
// txtEmail, txtNDM, txtNPubbl and the day, month and year boxes of the two
// dates.

// Fills them from a row of QryRevAnag: texts as stored (Null as empty), the
// auditor's own postal code, each date split from "ddmmyyyy" (a missing
// date leaves its boxes empty).
void MostraCampiRevisore(const kl::Window& finestra, const kl::Recordset& riga);

// Empties them all.
void PulisciCampiRevisore(const kl::Window& finestra);

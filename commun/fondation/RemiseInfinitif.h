#pragma once
// The conjugation hand-off "Infinitif.txt": exactly one line, the infinitive,
// written whole by each caller just before it shows the conjugation table.
#include <QString>

namespace remise {

// Writes the infinitive as the one line of the file; false when it cannot be
// written (a character Windows-1252 cannot hold, a folder that cannot be
// written), the old file then kept.
bool écrireInfinitif(const QString& infinitif);

// What the callers of the table say instead of showing it: of a verb the
// table leaves unconjugated, and of a text that is no verb.
inline const QString kMessageNonConjugué =
    QStringLiteral("Ce verbe existe, mais n'est pas conjugu\u00e9 par ce logiciel. ");
inline const QString kMessageNonVerbe = QStringLiteral("Ce mot n'est pas un verbe !");

// A typed verb with the typographic apostrophe (as word processors and
// phones write it, "s\u2019aimer") read as the plain one, the only apostrophe
// of the verb lists and the conjugation table.
inline QString apostropheDroite(QString verbe) { return verbe.replace(QChar(0x2019), QChar('\'')); }

// The plain verb of a pronominal text: what follows "se ", "s'en " (aller
// for "s'en aller") or "s'"; a text without its pronoun as it stands.
QString verbeNu(const QString& verbe);

}  // namespace remise

#include "ui/sitzung.h"

#include "core/dateien.h"
#include "core/datenfile.h"
#include "core/inidatei.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "ui/rechnerseite.h"
#include "ui/seitenreiter.h"

#include <stdexcept>

Sitzung::Sitzung(QWidget* fenster, std::filesystem::path programmOrdner, std::vector<Seiteneintrag> seiten,
                 Seitenreiter* haupt, Seitenreiter* farbcode, std::array<int, 2> ersteReiter, char dezimal)
    : m_fenster(fenster), m_programmOrdner(std::move(programmOrdner)), m_seiten(std::move(seiten)), m_haupt(haupt),
      m_farbcode(farbcode), m_ersteReiter(ersteReiter), m_dezimal(dezimal)
{
}

void Sitzung::abschnittAnhaengen(Fensterabschnitt abschnitt, bool amEnde)
{
    (amEnde ? m_abschnitteAmEnde : m_abschnitte).push_back(std::move(abschnitt));
}

ohmex::Datenparameter Sitzung::datenparameter() const
{
    std::vector<double*> werte;
    for (const auto& e : m_seiten)
        e.seite->datenfileWerte(werte);
    if (werte.size() != ohmex::DatenfileAnzahl)
        throw std::logic_error("Die Seiten nennen nicht alle Werte der Datendatei.");
    ohmex::Datenparameter p{};
    std::copy(werte.begin(), werte.end(), p.begin());
    return p;
}

void Sitzung::dateienLesen()
{
    const auto parameter = datenparameter();
    iniPath = ohmex::plattform::Einstellungsordner(m_programmOrdner, ohmex::plattform::Programmeordner(),
                                                   ohmex::plattform::Anwendungsdatenordner());

    const auto dat = iniPath / ohmex::DatenfileName;
    const auto ini = iniPath / ohmex::IniDateiName;
    m_datGelesen = !std::filesystem::exists(dat);
    m_iniGelesen = !std::filesystem::exists(ini);
    if (!m_datGelesen) {
        m_datVorhanden = true;
        for (std::size_t i = 0; i < parameter.size(); ++i)
            m_vorDatenfile[i] = *parameter[i];
        ohmex::Datenfile_lesen(dat, parameter, m_dezimal);
        m_datGelesen = true;
    }

    if (!m_iniGelesen) {
        IniFileLaden();
        m_iniGelesen = true;
    } else {
        Eingabefelder_laden();
    }
    m_werteGesetzt = true;
}

QString Sitzung::startfehler(const std::exception& fehler)
{
    // Settings not begun (the data file failed, or the settings file could not be loaded):
    // the first-start values instead of empty fields.
    if (!m_werteGesetzt && m_leseschritt < 0) {
        try {
            datenfileWerteBewahren([this] { Eingabefelder_laden(); });
        } catch (const std::exception&) {
            // The message of the first error is the one that matters.
        }
    }
    QString text = QString::fromStdString(fehler.what());
    for (const auto& [gelesen, name] : {std::pair{m_datGelesen, ohmex::DatenfileName},
                                        std::pair{m_iniGelesen, ohmex::IniDateiName}})
        if (!gelesen && !iniPath.empty())
            if (const std::string hinweis = ohmex::Sicherungshinweis(iniPath / name); !hinweis.empty())
                text += QStringLiteral("\r\r") + QString::fromStdString(hinweis);
    return text;
}

void Sitzung::seiteZeigen(const Seiteneintrag& e)
{
    if (e.zeigenBeimLaden)
        e.reiter->setCurrentIndex(e.reiterIndex);
}

void Sitzung::ersteWerteDerSeite(const Seiteneintrag& e)
{
    seiteZeigen(e);
    e.seite->ersteWerte();
    e.seite->ersteAuswahl();
}

void Sitzung::Eingabefelder_laden()
{
    for (const auto& e : m_seiten) {
        seiteZeigen(e);
        e.seite->ersteWerte();
    }
    // Each colour-code page draws itself when its first selection is made on it.
    for (const auto& e : m_seiten) {
        seiteZeigen(e);
        e.seite->ersteAuswahl();
    }
    m_haupt->setCurrentIndex(m_ersteReiter[0]);
    m_farbcode->setCurrentIndex(m_ersteReiter[1]);
}

void Sitzung::IniFileLaden()
{
    const auto datei = iniPath / ohmex::IniDateiName;
    const auto ini = ohmex::IniDatei::laden(datei);
    try {
        IniFileLaden(ini);
    } catch (const ohmex::Umwandlungsfehler& fehler) {
        datenfileWerteBewahren([&] { ersteWerteStattUngelesener(ini); });
        throw ohmex::Einstellungsfehler("Die Einstellungsdatei \"" + datei.string()
                                        + "\" konnte nicht vollst\u00E4ndig gelesen werden: " + fehler.what());
    } catch (const std::exception&) {
        datenfileWerteBewahren([&] { ersteWerteStattUngelesener(ini); });
        throw;
    }
}

std::vector<Sitzung::Leseschritt> Sitzung::leseschritte()
{
    // Each step of reading the settings with what it gets at a first start instead.
    std::vector<Leseschritt> schritte;
    for (const auto& e : m_seiten)
        schritte.push_back({[this, e](const ohmex::IniDatei& ini, char c) {
                                seiteZeigen(e);
                                e.seite->einstellungenLesen(ini, c);
                            },
                            [this, e] { ersteWerteDerSeite(e); }});
    schritte.push_back({[this](const ohmex::IniDatei& ini, char) {
                            m_haupt->setCurrentIndex(ini.Ganzzahl_lesen("Register", "Karte", 1));
                            m_farbcode->setCurrentIndex(ini.Ganzzahl_lesen("Register2", "Karte", 0));
                        },
                        [this] {
                            m_haupt->setCurrentIndex(m_ersteReiter[0]);
                            m_farbcode->setCurrentIndex(m_ersteReiter[1]);
                        }});
    for (const auto* abschnitte : {&m_abschnitte, &m_abschnitteAmEnde})
        for (const auto& a : *abschnitte)
            schritte.push_back({a.lesen, [] {}});
    return schritte;
}

void Sitzung::IniFileLaden(const ohmex::IniDatei& ini)
{
    if (m_vorab)
        m_vorab(ini);
    const auto schritte = leseschritte();
    for (m_leseschritt = 0; m_leseschritt < static_cast<int>(schritte.size()); ++m_leseschritt)
        schritte[m_leseschritt].lesen(ini, m_dezimal);
}

void Sitzung::datenfileWerteBewahren(const std::function<void()>& fuellen)
{
    // The first-start values also hold the parameters of the data file. What the data file
    // gave stays (also what it gave before a line that failed), or the exit would overwrite
    // a sound data file with first-start values.
    const auto parameter = datenparameter();
    std::array<double, ohmex::DatenfileAnzahl> ausDatenfile{};
    for (std::size_t i = 0; i < parameter.size(); ++i)
        ausDatenfile[i] = *parameter[i];
    fuellen();
    if (m_datVorhanden)
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (m_datGelesen || ausDatenfile[i] != m_vorDatenfile[i])
                *parameter[i] = ausDatenfile[i];
}

void Sitzung::ersteWerteStattUngelesener(const ohmex::IniDatei& ini)
{
    // Empty fields would be saved at exit and fail every later start. So the page whose
    // key failed keeps what it read before that key over its first-start values, and every
    // page after it gets its first-start values.
    const auto schritte = leseschritte();
    const int gescheitert = m_leseschritt;
    if (gescheitert < 0 || gescheitert >= static_cast<int>(schritte.size())) {
        Eingabefelder_laden();
        return;
    }
    try {
        schritte[gescheitert].ersteWerte();
        schritte[gescheitert].lesen(ini, m_dezimal);
    } catch (const std::exception&) {
        // Stops at the same key again; what it read before stays.
    }
    for (int i = gescheitert + 1; i < static_cast<int>(schritte.size()); ++i)
        schritte[i].ersteWerte();
}

void Sitzung::IniFileschreiben()
{
    const auto datei = iniPath / ohmex::IniDateiName;
    ungelesenSichern(datei, m_iniGelesen);
    // A file that could not be read is kept in its copy; the new one starts afresh.
    auto ini = m_iniGelesen ? ohmex::IniDatei::laden(datei) : ohmex::IniDatei();
    for (const auto& e : m_seiten)
        if (!e.abschnittNachDenFenstern)
            e.seite->einstellungenSchreiben(ini, m_dezimal);
    ini.Ganzzahl_schreiben("Register", "Karte", m_haupt->currentIndex());
    ini.Ganzzahl_schreiben("Register2", "Karte", m_farbcode->currentIndex());
    for (const auto& a : m_abschnitte)
        a.schreiben(ini, m_dezimal);
    ini.Trennzeichen_schreiben(m_dezimal);
    // Last, so the sections before keep the order files have always had.
    for (const auto& e : m_seiten)
        if (e.abschnittNachDenFenstern)
            e.seite->einstellungenSchreiben(ini, m_dezimal);
    for (const auto& a : m_abschnitteAmEnde)
        a.schreiben(ini, m_dezimal);
    ini.speichern(datei);
}

void Sitzung::dateienSchreiben()
{
    // Each file is tried on its own, so one that cannot be written does not cost the other.
    try {
        IniFileschreiben();
    } catch (const std::exception& fehler) {
        ohmex::plattform::Fehlermeldung(m_fenster, QString::fromStdString(fehler.what()));
    }
    try {
        const auto datei = iniPath / ohmex::DatenfileName;
        ungelesenSichern(datei, m_datGelesen);
        ohmex::Datenfile_schreiben(datei, datenparameter(), m_dezimal);
    } catch (const std::exception& fehler) {
        ohmex::plattform::Fehlermeldung(m_fenster, QString::fromStdString(fehler.what()));
    }
}

void Sitzung::ungelesenSichern(const std::filesystem::path& datei, bool gelesen)
{
    if (gelesen || !std::filesystem::exists(datei))
        return;
    try {
        ohmex::Sicherungskopie_anlegen(datei);
    } catch (const ohmex::Dateizugriffsfehler& f) {
        // Without its copy the file is not replaced.
        throw std::runtime_error("Von der Datei \"" + datei.string()
                                 + "\" konnte keine Sicherungskopie angelegt werden: " + f.what()
                                 + ". Sie wird deshalb nicht \u00FCberschrieben.");
    }
}

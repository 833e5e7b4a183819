// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DataHooks.h"

#include "ui/ResourcePictures.h"

#include <QDir>
#include <QImageReader>

// The data layer (settings store, picture sets, resource loaders) is built
// in its own part of the tree. When its headers are there, the shell runs on
// it; until then the settings live in memory and Qt's reader decodes the
// built-in pictures.
#if __has_include("data/Settings.h") && __has_include("data/PictureData.h") && __has_include("data/Grafika.h")
#define LUMORA_SHELL_HAS_DATA_LAYER 1
#include "data/Grafika.h"
#include "data/PictureData.h"
#include "shell/ProgramState.h"
#include "data/Settings.h"
#include "data/UserFolders.h"
#endif

namespace lumora::shell {

namespace {

#ifdef LUMORA_SHELL_HAS_DATA_LAYER

// The shell's view of the settings store and the picture sets. The store
// is given no message boxes: a failure to write comes back as an error and
// the window's handler reports it under the program's title.
class DataLayer final : public ShellData {
public:
    explicit DataLayer(const Services& services)
        : m_store(m_settings)
        , m_pictures(services.waits)
        , m_boxes(services.boxes)
    {
        m_pictures.setBoxes(services.boxes);
        m_pictures.setSettings(&m_settings);
        program().settings = &m_settings;
        program().data = &m_pictures;
    }
    ~DataLayer() override
    {
        program().settings = nullptr;
        program().data = nullptr;
    }

    int SetIndex() const override { return m_settings.SetIndex; }
    void setSetIndex(int v) override { m_settings.SetIndex = v; }
    int Tempo() const override { return m_settings.Tempo; }
    void setTempo(int v) override { m_settings.Tempo = v; }
    int Blokada() const override { return m_settings.Blokada; }
    void setBlokada(int v) override { m_settings.Blokada = v; }
    int CzasPytania() const override { return m_settings.CzasPytania; }
    void setCzasPytania(int v) override
    {
        m_settings.CzasPytania = v;
        m_settings.CzasPytaniaChosen = true;
    }
    bool CzasPytaniaChosen() const override { return m_settings.CzasPytaniaChosen; }
    int Czytaj() const override { return m_settings.Czytaj; }
    void setCzytaj(int v) override { m_settings.Czytaj = v; }
    QString Wyniki() const override { return m_settings.Wyniki; }
    void setWyniki(const QString& v) override { m_settings.Wyniki = v; }
    int Dziennik() const override { return m_settings.Dziennik; }
    void setDziennik(int v) override { m_settings.Dziennik = v; }
    int SetCount() const override { return m_pictures.SetCount; }
    Status LoadSettings(const QString& programDir) override
    {
        const ProgramFolders folders = programFolders(programDir, QProcessEnvironment::systemEnvironment());
        // A user's first start makes their folder (Windows).
        if (folders.settings != programDir)
            QDir().mkpath(folders.settings);
        m_pictures.setMoreSetFolders(folders.setFolders.mid(1));
        return m_store.LoadSettings(folders.settings);
    }
    Status SaveSettings() override { return m_store.SaveSettings(); }
    Status OpenPictureData(const QString& programDir, QStringList& chooserItems) override
    {
        return m_pictures.OpenPictureData(programDir, m_settings, m_store, *m_boxes, chooserItems);
    }
    void ClosePictureData() override { m_pictures.ClosePictureData(); }
    bool LoadSetTexts() override { return m_pictures.LoadSetTexts(); }

private:
    Settings m_settings;
    SettingsStore m_store;
    PictureData m_pictures;
    MessageBoxes* m_boxes;
};

#else

// Stands in for the data layer while it is not part of the build: the
// settings keep their defaults in memory and there are no picture sets.
class SettingsInMemory final : public ShellData {
public:
    int SetIndex() const override { return m_setIndex; }
    void setSetIndex(int v) override { m_setIndex = v; }
    int Tempo() const override { return m_tempo; }
    void setTempo(int v) override { m_tempo = v; }
    int Blokada() const override { return m_blokada; }
    void setBlokada(int v) override { m_blokada = v; }
    int CzasPytania() const override { return m_czasPytania; }
    void setCzasPytania(int v) override { m_czasPytania = v; }
    int Czytaj() const override { return m_czytaj; }
    void setCzytaj(int v) override { m_czytaj = v; }
    int SetCount() const override { return 0; }
    Status LoadSettings(const QString&) override { return success(); }
    Status SaveSettings() override { return success(); }
    Status OpenPictureData(const QString&, QStringList& chooserItems) override
    {
        chooserItems.clear();
        return success();
    }
    void ClosePictureData() override { }
    bool LoadSetTexts() override { return false; }

private:
    int m_setIndex = 0, m_tempo = 3, m_blokada = 1, m_czasPytania = 9, m_czytaj = 0;
};

#endif

} // namespace

std::unique_ptr<ShellData> startData(const Services& services)
{
#ifdef LUMORA_SHELL_HAS_DATA_LAYER
    return std::make_unique<DataLayer>(services);
#else
    (void)services;
    return std::make_unique<SettingsInMemory>();
#endif
}

void installPictureLoader()
{
#ifdef LUMORA_SHELL_HAS_DATA_LAYER
    ui::setPictureLoader([](const QString& name) { return loadResourceImage(name); });
#else
    ui::setPictureLoader([](const QString& name) -> Result<QImage> {
        const QDir dir(QStringLiteral(":/res"));
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (file.compare(name, Qt::CaseInsensitive) != 0
                && file.section(QLatin1Char('.'), 0, -2).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            QImage img = QImageReader(dir.filePath(file)).read();
            if (img.isNull())
                break;
            return img.convertToFormat(QImage::Format_RGB888);
        }
        return Error { QStringLiteral("Brak zasobu %1").arg(name) };
    });
#endif
}

} // namespace lumora::shell

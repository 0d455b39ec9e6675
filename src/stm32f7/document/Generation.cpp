// Generation: the document runs the generation scripts of the description, the chip and the used
// drivers, and copies the files they list into the output directory, logging every step.
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "resources/ResourceIds.h"
#include "script/CKOVAScriptEngine.h"
#include "stm32f7/description/CPavinCryp.h"
#include "stm32f7/document/LogLine.h"
#include "util/FileCopy.h"
#include "util/PathUtilities.h"

#include <algorithm>

namespace {

// The information line of one step and, after a failure, the error line with its reason.
class StepLog {
public:
    StepLog(LogCallback log, const DocumentHost& host)
        : m_log(log)
        , m_succeeded(host.LoadResourceString(IDS_SUCCEEDED))
        , m_failed(host.LoadResourceString(IDS_FAILED))
    {
    }

    void Report(const std::string& path, bool succeeded, const std::string& error) const
    {
        LogLine(m_log, LogInformation, path + " :" + (succeeded ? m_succeeded : m_failed));
        if (!succeeded)
            LogLine(m_log, LogError, "\t" + error);
    }

private:
    LogCallback m_log;
    std::string m_succeeded;
    std::string m_failed;
};

// The script's file name without its last extension; a name without a dot stays whole.
std::string OutputName(const std::string& scriptPath)
{
    const std::string name = GetFileName(scriptPath);
    return name.substr(0, name.rfind('.'));
}

} // namespace

int CStm32HighMcuDocument::Generate(const std::string& outputDirectory, LogCallback log)
{
    RunScriptFiles(m_settings.ScriptFiles(), log, outputDirectory);
    CopyOutputFiles(log, outputDirectory, m_settings.CopyFiles());
    const std::string target = m_host->ChipIdentity().target;
    if (!target.empty() && target != "-")
        CopyOutputFiles(log, outputDirectory, GetTarget(m_settings.Chip(), target).copyFiles);
    RunScriptFiles(m_settings.Chip().ScriptFiles(), log, outputDirectory);

    if (m_configs.core.systickUsed)
        RunDriver(m_configs.core.systickDriver, log, outputDirectory);
    if (std::any_of(m_configs.uarts.begin(), m_configs.uarts.end(), [](const CUart& uart) { return uart.use; }))
        RunDriver(m_settings.GetUartCommonDriver(), log, outputDirectory); // once for every channel
    for (std::size_t channel = 0; channel < m_configs.ethernets.size(); ++channel) {
        if (m_configs.ethernets[channel].use)
            RunDriver(m_settings.EtherSettings().GetDriver(static_cast<int>(channel)), log, outputDirectory);
    }
    if (m_configs.dspLog.use)
        RunDriver(m_settings.DspLogSettings().GetDriver(), log, outputDirectory);
    const CCrypSettings& crypto = m_settings.CrypSettings();
    if (m_settings.GetPeripheralCount("cryp") > 0 && crypto.IsLoaded()) {
        if (m_configs.cryp.crypUse && crypto.GetCryp())
            RunDriver(crypto.GetCryp()->Driver(), log, outputDirectory);
        if (m_configs.cryp.hashUse && crypto.GetHash())
            RunDriver(crypto.GetHash()->Driver(), log, outputDirectory);
    }
    return 0;
}

void CStm32HighMcuDocument::RunDriver(
    const CPU::CKOVADeviceDriver& driver, LogCallback log, const std::string& outputDirectory)
{
    RunScriptFiles(driver.scriptFiles, log, outputDirectory);
    CopyOutputFiles(log, outputDirectory, driver.copyFiles);
}

bool CStm32HighMcuDocument::RunScriptFiles(
    const std::vector<std::string>& scripts, LogCallback log, const std::string& outputDirectory)
{
    const StepLog steps(log, *m_host);
    CKOVAScriptEngine engine(*this);
    engine.Initialize();
    const std::string pluginDirectory = m_host->PluginDirectory();
    bool allRan = true;
    for (const std::string& script : scripts) {
        const std::string scriptPath = JoinRelativePath(pluginDirectory, script); // no macros here
        const std::string outputPath = JoinRelativePath(outputDirectory, OutputName(scriptPath));
        std::string error;
        const bool ran = CKOVAScriptEngine::RunScript(scriptPath, engine, outputPath, error);
        steps.Report(outputPath, ran, error);
        allRan = allRan && ran;
    }
    return allRan;
}

bool CStm32HighMcuDocument::CopyOutputFiles(
    LogCallback log, const std::string& outputDirectory, const std::vector<std::string>& files)
{
    const StepLog steps(log, *m_host);
    bool allCopied = true;
    for (const std::string& file : files) {
        const std::string source = m_host->ExpandPath(file);
        const std::string destination = JoinRelativePath(outputDirectory, GetFileName(source));
        std::string error;
        const bool copied = CopyFileIfNewer(source, destination, error);
        steps.Report(destination, copied, error);
        allCopied = allCopied && copied;
    }
    return allCopied;
}

// testhost: loads plug-ins by full path as Quillan does and drives them from
// the command line; every answer, result line and database request is
// printed as one line to stdout (and to --out FILE).
//
//   testhost [options] COMMAND [ARG] [COMMAND [ARG] ...]
//     -p PATH         a plug-in (full path; repeat for more, tester first)
//     --settings FILE the "tester.ini" lent to the tester library
//     --db FILE       fixture table of the product database
//     --out FILE      also write the output there
//     --port NAME     port name handed to GetProductName (default: the
//                     tester's PORT_NAME from the settings, else none)
//     --choose NAME   the operator's module-type choice when the product
//                     name is NULL (default: cancel)
//     --mode N        mode word of Test (default 0)
//     --show          show the host window
//   commands:
//     exports         which names of each export resolve
//     tester          GetTesterID, description, setting, count, toolbar, ids
//     edit            EditTesterSetting
//     objects         collect the test objects and describe them
//     product N       GetProductName(window, port, N) on the first object
//     run N           Quillan's run of test N
//     test N          Test(N, ...) on the first object
//     languages       the first object's language list
//     message ID      GetMessageA(ID) of the first object
//   Exit code: 0, or 1 when a plug-in did not load or an argument is wrong.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/host/pluginhost.h"
#include "window/inifile/myinifile.h"

namespace {

const char* const kExports[] = {"GetTesterID",       "GetTesterDescription",     "GetTesterTestCount",
                                "GetTesterToolbar",  "GetTesterMenuStringID",    "EditTesterSetting",
                                "GetTesterSetting",  "GetTesterTooltipInstance", "GetTesterTooltipID",
                                "GetTestInstanceID", "GetTestInstance",          "GetExternTesterDescription"};

struct Options
{
    std::vector<std::string> aPlugins;
    std::string sSettings, sDb, sOut, sPort, sChoice;
    bool bPort = false, bChoice = false, bShow = false;
    unsigned short nMode = 0;
    std::vector<std::pair<std::string, std::string>> aCommands;
};

bool NeedsArg(const std::string& s) { return s == "product" || s == "run" || s == "test" || s == "message"; }

int Usage(const char* p)
{
    fprintf(stderr, "testhost: %s\n", p);
    return 1;
}

// A full path for a plug-in given relative to the current directory.
std::string FullPath(const std::string& s)
{
    char b[MAX_PATH * 2];
    DWORD n = GetFullPathNameA(s.c_str(), sizeof(b), b, nullptr);
    return n > 0 && n < sizeof(b) ? std::string(b) : s;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-p" && value(v))
            o.aPlugins.push_back(FullPath(v));
        else if (a == "--settings" && value(v))
            o.sSettings = FullPath(v);
        else if (a == "--db" && value(v))
            o.sDb = v;
        else if (a == "--out" && value(v))
            o.sOut = v;
        else if (a == "--port" && value(v))
            o.sPort = v, o.bPort = true;
        else if (a == "--choose" && value(v))
            o.sChoice = v, o.bChoice = true;
        else if (a == "--mode" && value(v))
            o.nMode = static_cast<unsigned short>(strtoul(v.c_str(), nullptr, 0));
        else if (a == "--show")
            o.bShow = true;
        else if (!a.empty() && a[0] != '-')
        {
            std::string arg;
            if (NeedsArg(a) && !value(arg)) return Usage(("command needs an argument: " + a).c_str());
            o.aCommands.push_back({a, arg});
        }
        else
            return Usage(("unknown or incomplete option: " + a).c_str());
    }
    if (o.aPlugins.empty()) return Usage("no plug-in (-p PATH)");

    FILE* pFile = nullptr;
    if (!o.sOut.empty() && !(pFile = fopen(o.sOut.c_str(), "wb"))) return Usage("cannot write the --out file");

    CHostWindow window;
    if (!window.Create(o.bShow ? 1 : 0)) return Usage("cannot create the host window");
    window.SetEcho(stdout, pFile);
    if (!o.sDb.empty() && window.m_Db.LoadFile(o.sDb.c_str()) != 1) return Usage("cannot read the --db table");

    CMyIniFile settings;
    CMyIniFile* pSettings = nullptr;
    if (!o.sSettings.empty())
    {
        if (!settings.SetFileName(o.sSettings.c_str())) return Usage("cannot use the --settings file");
        pSettings = &settings;
    }

    int nExit = 0;
    CHostSession session(window);
    for (const std::string& s : o.aPlugins)
    {
        int r = session.Add(s.c_str());
        window.Echo(
            "load " + CHostWindow::Quote(s.c_str()) + " " + std::to_string(r) +
            (r == 1 ? std::string() : " error " + std::to_string(session.Plugin(session.PluginCount() - 1).Error())));
        if (r != 1) nExit = 1;
    }
    CHostPlugin& first = session.Plugin(0);
    bool bCollected = false;
    auto collect = [&]() {
        if (bCollected) return;
        bCollected = true;
        unsigned short nID = 0xFFFF;
        if (first.Has("GetTesterID")) nID = static_cast<unsigned short>(first.GetTesterID(nullptr, pSettings));
        int n = session.Collect(nID);
        window.Echo("collect " + std::to_string(n));
    };

    for (const auto& c : o.aCommands)
    {
        const std::string& cmd = c.first;
        unsigned int n = static_cast<unsigned int>(strtoul(c.second.c_str(), nullptr, 0));
        if (cmd == "exports")
        {
            for (size_t i = 0; i < session.PluginCount(); ++i)
                for (const char* e : kExports)
                {
                    int f = session.Plugin(i).ExportForms(e);
                    if (f)
                        window.Echo("export " + std::to_string(i) + " " + e + (f & 1 ? " plain" : "") +
                                    (f & 2 ? " underscore" : ""));
                }
        }
        else if (cmd == "tester")
        {
            int nVersion = 1;
            short nID = first.GetTesterID(&nVersion, pSettings);
            window.Echo("version " + std::to_string(nVersion));
            window.Echo("id " + std::to_string(static_cast<unsigned short>(nID)));
            window.Echo("description " + CHostWindow::Quote(first.GetTesterDescription()));
            window.Echo("setting " + CHostWindow::Quote(first.GetTesterSetting(pSettings)));
            window.Echo("tests " + std::to_string(first.GetTesterTestCount()));
            window.Echo("menu " + std::to_string(first.GetTesterMenuStringID()));
            window.Echo("tooltip " + std::to_string(first.GetTesterTooltipID()));
            const TBADDBITMAP* pBar = static_cast<const TBADDBITMAP*>(first.GetTesterToolbar());
            window.Echo(std::string("toolbar ") + (pBar ? std::to_string(pBar->nID) : "NULL") +
                        (pBar && pBar->hInst == first.Module() ? " own" : ""));
            void* hTips = first.GetTesterTooltipInstance();
            window.Echo(std::string("tooltip-instance ") + (!hTips                    ? "NULL"
                                                            : hTips == first.Module() ? "own"
                                                                                      : "other"));
        }
        else if (cmd == "edit")
        {
            window.Echo("edit " + std::to_string(first.EditTesterSetting(pSettings)));
        }
        else if (cmd == "objects")
        {
            collect();
            for (size_t i = 0; i < session.m_aObjects.size(); ++i)
            {
                CTest* p = session.m_aObjects[i];
                std::string s = "object " + std::to_string(i) + " " + CHostWindow::Quote(p->GetModuleName());
                int nCount = p->GetSupportedTestCount();
                s += " supports " + std::to_string(nCount);
                for (int k = 0; k < nCount && k < 64; ++k)
                    s += " " + CHostWindow::Quote(p->GetSupportedTest(static_cast<unsigned int>(k)));
                window.Echo(s);
            }
        }
        else if (cmd == "product")
        {
            collect();
            if (session.m_aObjects.empty())
            {
                window.Echo("product none");
                continue;
            }
            const char* pPort = o.bPort ? o.sPort.c_str() : nullptr;
            char* p = session.m_aObjects[0]->GetProductName(window.Handle(), const_cast<char*>(pPort), n);
            window.Echo("product " + CHostWindow::Quote(p));
        }
        else if (cmd == "run")
        {
            collect();
            std::string sPort;
            const char* pPort = nullptr;
            if (o.bPort)
            {
                pPort = o.sPort.c_str();
            }
            else if (pSettings && first.Has("GetTesterID"))
            {
                char sSection[16];
                snprintf(sSection, sizeof(sSection), "%u",
                         static_cast<unsigned short>(first.GetTesterID(nullptr, pSettings)));
                if (settings.ReadKey(sSection, "PORT_NAME"))
                {
                    sPort = settings.GetValue();
                    pPort = sPort.c_str();
                }
            }
            session.Run(n, o.nMode, nullptr, pPort, o.bChoice ? o.sChoice.c_str() : nullptr);
        }
        else if (cmd == "test")
        {
            collect();
            if (session.m_aObjects.empty())
            {
                window.Echo("result none");
                continue;
            }
            window.Echo("result " + std::to_string(session.m_aObjects[0]->Test(n, window.Handle(), o.nMode, nullptr)));
        }
        else if (cmd == "languages")
        {
            collect();
            if (session.m_aObjects.empty()) continue;
            CTest* p = session.m_aObjects[0];
            unsigned int nID = 0;
            for (char* s = p->GetFirstLanguage(&nID); s; s = p->GetNextLanguage(&nID))
                window.Echo("language " + std::to_string(nID) + " " + CHostWindow::Quote(s));
            window.Echo("current " + std::to_string(p->GetCurrentLanguageID()));
        }
        else if (cmd == "message")
        {
            collect();
            if (!session.m_aObjects.empty())
                window.Echo("message " + std::to_string(n) + " " +
                            CHostWindow::Quote(session.m_aObjects[0]->GetMessageA(n)));
        }
        else
        {
            window.Echo("unknown-command " + CHostWindow::Quote(cmd.c_str()));
            nExit = 1;
        }
    }
    if (pFile) fclose(pFile);
    return nExit;
}

// CCmdLine: splits a command line at blanks; double or single quotes group
// a parameter that holds blanks.
//
// Platform-neutral: no <windows.h>, built natively as well.
#pragma once

#include "window/dynstring/dynstring.h"

class PANEWORKS_API CCmdLine : public CMyObject
{
public:
    enum
    {
        BREAK_END = 1,
        BREAK_DQUOTE = 2,
        BREAK_SQUOTE = 3,
        BREAK_SPACE = 4
    };

    CCmdLine();
    explicit CCmdLine(const char* line);
    ~CCmdLine() override;

    int Init(const char* line);
    int SetCommandLine(const char* line);

    int GetFirstParam();
    int GetNextParam();

    int InitParam(int end);
    int FindBreak(int type);

    const char* GetParam() const
    {
        return (m_sCommandLine.GetLength() > 0 && m_nPosition != -1) ? m_sParam.GetString() : nullptr;
    }
    int GetBreakType() const { return m_nBreakType; }
    int GetPosition() const { return m_nPosition; }

private:
    int NextParam();

    CDynString m_sCommandLine;
    int m_nPosition;
    unsigned char m_nBreakType;
    CDynString m_sParam;
};

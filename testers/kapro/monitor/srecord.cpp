#include "testers/kapro/monitor/srecord.h"

#include <cstring>

namespace {

const int kCtrlZ = 0x1A;

// Smallest byte count of each accepted type: the address and the checksum.
int MinimumCount(char type)
{
    switch (type)
    {
        case '0': return 3;  // 16-bit address
        case '5': return 3;  // 16-bit record count
        case '6': return 4;  // 24-bit record count
        case '2': return 4;  // 24-bit address
        case '8': return 4;
        default: return -1;
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of two hex digits at p, or -1.
int HexByte(const char* p)
{
    const int hi = HexDigit(p[0]);
    const int lo = HexDigit(p[1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace

int SRecordParseLine(const char* pLine, int nLength, _SRECORD* pRecord)
{
    if (!pLine || !pRecord || nLength < 1 || pLine[0] != 'S') return SRECORD_REASON_NOT_S;
    if (nLength < 4) return SRECORD_REASON_LENGTH;
    const char type = pLine[1];
    const int minimum = MinimumCount(type);
    if (minimum < 0) return SRECORD_REASON_TYPE;
    const int count = HexByte(pLine + 2);
    if (count < 0) return SRECORD_REASON_HEX;
    if (count < minimum || nLength != 4 + 2 * count) return SRECORD_REASON_LENGTH;

    unsigned char bytes[255];
    unsigned int sum = static_cast<unsigned int>(count);
    for (int i = 0; i < count; ++i)
    {
        const int b = HexByte(pLine + 4 + 2 * i);
        if (b < 0) return SRECORD_REASON_HEX;
        bytes[i] = static_cast<unsigned char>(b);
        sum += static_cast<unsigned int>(b);
    }
    // Count, address and data add up with the checksum to FF.
    if ((sum & 0xFF) != 0xFF) return SRECORD_REASON_CHECKSUM;

    pRecord->cType = type;
    pRecord->nAddress = 0;
    pRecord->nCount = 0;
    if (type == '2' || type == '8')
    {
        pRecord->nAddress =
            (static_cast<unsigned long>(bytes[0]) << 16) | (static_cast<unsigned long>(bytes[1]) << 8) | bytes[2];
        if (type == '2')
        {
            pRecord->nCount = count - 4;
            if (pRecord->nAddress + static_cast<unsigned long>(pRecord->nCount) > SRECORD_ADDRESS_LIMIT)
                return SRECORD_REASON_ADDRESS;
            std::memcpy(pRecord->aData, bytes + 3, static_cast<size_t>(pRecord->nCount));
        }
    }
    return SRECORD_REASON_NONE;
}

const char* SRecordReasonText(int nReason)
{
    switch (nReason)
    {
        case SRECORD_REASON_NONE: return "";
        case SRECORD_REASON_NOT_S: return "řádek nezačíná znakem S";
        case SRECORD_REASON_TYPE: return "nepodporovaný typ záznamu";
        case SRECORD_REASON_HEX: return "neplatná hexadecimální číslice";
        case SRECORD_REASON_LENGTH: return "délka neodpovídá počtu bajtů";
        case SRECORD_REASON_CHECKSUM: return "chybný kontrolní součet";
        case SRECORD_REASON_ADDRESS: return "data mimo 24bitový adresový prostor";
        case SRECORD_REASON_AFTER_END: return "záznam za koncovým záznamem S8";
        case SRECORD_REASON_TOO_LONG: return "řádek je příliš dlouhý";
        case SRECORD_REASON_NO_END: return "chybí koncový záznam S8";
        default: return "chybný záznam";
    }
}

CSRecordFile::CSRecordFile()
    : m_pFile(nullptr), m_nLength(0), m_nBadLine(0), m_nBadReason(SRECORD_REASON_NONE), m_bEnded(0)
{
    m_szLine[0] = 0;
}

CSRecordFile::~CSRecordFile() { Close(); }

int CSRecordFile::Open(const char* pPath)
{
    Close();
    if (!pPath || !*pPath) return SRECORD_NOT_OPENED;
    m_pFile = std::fopen(pPath, "r+b");
    if (!m_pFile) return SRECORD_NOT_OPENED;
    m_nLength = 0;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0)
    {
        const long n = std::ftell(m_pFile);
        if (n > 0) m_nLength = n;
    }
    Rewind();
    return SRECORD_OK;
}

void CSRecordFile::Rewind()
{
    std::rewind(m_pFile);
    m_bEnded = 0;
}

void CSRecordFile::Close()
{
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
}

int CSRecordFile::ReadLine(int* pLength, int* pRaw)
{
    int n = 0;
    int c = 0;
    int tooLong = 0;
    // Read as the text mode of the download reads: CR LF comes as LF, and a
    // Ctrl-Z (0x1A) ends the file.
    while (!m_bEnded && (c = std::fgetc(m_pFile)) != EOF)
    {
        if (c == kCtrlZ)
        {
            m_bEnded = 1;
            break;
        }
        if (c == '\r')
        {
            const int next = std::fgetc(m_pFile);
            if (next == '\n')
                c = next;
            else if (next != EOF)
                std::ungetc(next, m_pFile);
        }
        if (n < static_cast<int>(sizeof m_szLine) - 1)
            m_szLine[n++] = static_cast<char>(c);
        else
            tooLong = 1;
        if (c == '\n') break;
    }
    m_szLine[n] = 0;
    if (n == 0 && !tooLong) return 0;
    *pRaw = n;
    int length = n;
    if (length > 0 && m_szLine[length - 1] == '\n') --length;
    *pLength = length;
    return tooLong || length > SRECORD_LINE_MAX ? -1 : 1;
}

int CSRecordFile::Check()
{
    m_nBadLine = 0;
    m_nBadReason = SRECORD_REASON_NONE;
    if (!m_pFile) return SRECORD_NOT_OPENED;
    Rewind();
    int line = 0;
    int ended = 0;
    int result = SRECORD_OK;
    _SRECORD rec;
    int length = 0;
    int raw = 0;
    int r;
    while ((r = ReadLine(&length, &raw)) != 0)
    {
        ++line;
        int reason = r < 0 ? SRECORD_REASON_TOO_LONG : SRecordParseLine(m_szLine, length, &rec);
        if (reason == SRECORD_REASON_NONE && ended) reason = SRECORD_REASON_AFTER_END;
        if (reason != SRECORD_REASON_NONE)
        {
            m_nBadLine = line;
            m_nBadReason = reason;
            result = SRECORD_BAD_LINE;
            break;
        }
        if (rec.cType == '8') ended = 1;
    }
    if (result == SRECORD_OK && !ended)
    {
        m_nBadLine = line + 1;
        m_nBadReason = SRECORD_REASON_NO_END;
        result = SRECORD_NO_END;
    }
    Rewind();
    return result;
}

int CSRecordFile::Next(_SRECORD* pRecord)
{
    if (!m_pFile || !pRecord) return 0;
    int length = 0;
    int raw = 0;
    if (ReadLine(&length, &raw) != 1) return 0;
    if (SRecordParseLine(m_szLine, length, pRecord) != SRECORD_REASON_NONE) return 0;
    pRecord->nLineLength = raw;
    return 1;
}

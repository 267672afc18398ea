#include "comm/kestrionlinkhost/kestrion.h"

#include <cstring>

namespace {

const unsigned char FC_CONNECT = 105;
const unsigned char FC_IDENT = 110;
const unsigned char FC_READ = 108;
const unsigned char FC_SET_TIME = 8;
const unsigned char FC_SET_CW = 99;

unsigned char Sum(const unsigned char* p, int n)
{
    unsigned char s = 0;
    for (int i = 0; i < n; ++i) s = static_cast<unsigned char>(s + p[i]);
    return s;
}

}  // namespace

CKestrion::CKestrion() : CKestrion(2) {}

CKestrion::CKestrion(unsigned char address) : m_nAddress(address), m_nDataLength(0), m_nDataOffset(0), m_nReceived(0)
{
    std::memset(m_SendBuffer, 0, sizeof m_SendBuffer);
    std::memset(m_ReceiveBuffer, 0, sizeof m_ReceiveBuffer);
    std::memset(m_DataUnit, 0, sizeof m_DataUnit);
}

CKestrion::~CKestrion() {}

void CKestrion::SetAddress(unsigned char address) { m_nAddress = address; }
unsigned char* CKestrion::GetSendMessage() { return m_SendBuffer; }
unsigned char* CKestrion::GetReceiveMessage() { return m_ReceiveBuffer; }
int CKestrion::GetReceiveMessageLength() { return RECEIVE_SIZE; }

int CKestrion::CalculateCRC(unsigned char* data, unsigned short length)
{
    if (!data || length > 255) return 0;
    return Sum(data, length);
}

int CKestrion::CheckMessage(int length, unsigned char station)
{
    if (length < 1) return 0;
    if (length > RECEIVE_SIZE) length = RECEIVE_SIZE;
    int pos = 0;
    while (pos < length && m_ReceiveBuffer[pos] != SD1 && m_ReceiveBuffer[pos] != SD2 && m_ReceiveBuffer[pos] != SC)
        ++pos;
    if (pos >= length) return 0;
    const unsigned char* f = m_ReceiveBuffer + pos;
    int left = length - pos;
    bool anyStation = station == ANY_STATION;
    if (f[0] == SC) return 1;
    if (f[0] == SD1)
    {
        if (left < 6 || f[1] != m_nAddress || f[5] != ED) return 0;
        if (!anyStation && f[2] != station) return 0;
        if (f[4] != Sum(f + 1, 3)) return 0;
        m_nDataLength = m_nDataOffset = 0;
        return 1;
    }
    // Variable frame.
    if (left < 10 || f[3] != SD2 || f[1] != f[2] || f[4] != m_nAddress) return 0;
    if (!anyStation && f[5] != station) return 0;
    int le = f[1];
    if (le < 1 || le > 249 || left < le + 6) return 0;
    if (f[le + 5] != ED || f[le + 4] != Sum(f + 4, le)) return 0;
    // The data unit counts from the start of the buffer, where the port
    // server puts the frame's first byte.
    // LE 1 and 2 leave no room for DA, SA and FC: such a frame carries no
    // data unit rather than one of negative length.
    m_nDataOffset = 7;
    m_nDataLength = le < 3 ? 0 : le - 3;
    return 1;
}

unsigned char* CKestrion::GetReceiveData(int* length)
{
    if (length) *length = m_nDataLength;
    return m_ReceiveBuffer + m_nDataOffset;
}

int CKestrion::WriteReceiveData(unsigned char* data, int length)
{
    if (!data || length <= 0 || m_nReceived + length > RECEIVE_SIZE) return 0;
    std::memcpy(m_ReceiveBuffer + m_nReceived, data, static_cast<size_t>(length));
    m_nReceived = static_cast<unsigned short>(m_nReceived + length);
    return length;
}

void CKestrion::EndOfReceiveData() { m_nReceived = 0; }

int CKestrion::ShortFrame(unsigned char station, unsigned char fc)
{
    unsigned char* f = m_SendBuffer;
    f[0] = SD1;
    f[1] = station;
    f[2] = m_nAddress;
    f[3] = fc;
    f[4] = Sum(f + 1, 3);
    f[5] = ED;
    return 6;
}

int CKestrion::VariableFrame(unsigned char station, unsigned char fc, int n)
{
    int le = n + 3;
    unsigned char* f = m_SendBuffer;
    f[0] = SD2;
    f[1] = f[2] = static_cast<unsigned char>(le);
    f[3] = SD2;
    f[4] = station;
    f[5] = m_nAddress;
    f[6] = fc;
    std::memcpy(f + 7, m_DataUnit, static_cast<size_t>(n));
    f[7 + n] = Sum(f + 4, le);
    f[8 + n] = ED;
    return le + 6;
}

int CKestrion::Connect(unsigned char station) { return ShortFrame(station, FC_CONNECT); }
int CKestrion::Ident(unsigned char station) { return ShortFrame(station, FC_IDENT); }

int CKestrion::SetCW(unsigned char station, unsigned short word)
{
    m_DataUnit[0] = 9;
    m_DataUnit[1] = static_cast<unsigned char>(word & 0xFF);
    m_DataUnit[2] = static_cast<unsigned char>(word >> 8);
    return VariableFrame(station, FC_SET_CW, 3);
}

int CKestrion::GetCW(unsigned char station)
{
    m_DataUnit[0] = 10;
    return VariableFrame(station, FC_READ, 1);
}

int CKestrion::GetTiDa(unsigned char station)
{
    m_DataUnit[0] = 7;
    return VariableFrame(station, FC_READ, 1);
}

int CKestrion::SetTiDa(unsigned char station, unsigned char year, unsigned char month, unsigned char day,
                       unsigned char hour, unsigned char minute, unsigned char second, unsigned char weekday)
{
    if (year >= 100 || month < 1 || month > 12 || hour > 23 || minute >= 60 || second >= 60 || weekday < 1 ||
        weekday > 7)
        return -1;
    const unsigned char du[] = {8, year, month, day, hour, minute, second, weekday};
    std::memcpy(m_DataUnit, du, sizeof du);
    return VariableFrame(station, FC_SET_TIME, 8);
}

int CKestrion::GetErr(unsigned char station)
{
    m_DataUnit[0] = 14;
    return VariableFrame(station, FC_READ, 1);
}

int CKestrion::ReadMap(unsigned char station, unsigned char p1, unsigned char p2)
{
    m_DataUnit[0] = 142;
    m_DataUnit[1] = p1;
    m_DataUnit[2] = p2;
    return VariableFrame(station, FC_READ, 3);
}

int CKestrion::Readn(unsigned char station, unsigned char type, unsigned short address, unsigned char count)
{
    if (type == 0xFF || count < 1 || count > 246) return -1;
    const unsigned char du[] = {11, type, static_cast<unsigned char>(address & 0xFF),
                                static_cast<unsigned char>(address >> 8), count};
    std::memcpy(m_DataUnit, du, sizeof du);
    return VariableFrame(station, FC_READ, 5);
}

int CKestrion::Readn(unsigned char station, _KESTRION_READN_STRUCT** items, unsigned char n)
{
    if (!items || n < 1 || n > 61) return -1;
    int sum = 0;
    for (int i = 0; i < n; ++i)
    {
        if (!items[i] || items[i]->type == 0xFF || items[i]->count < 1 || items[i]->count > 246) return -1;
        sum += items[i]->count;
    }
    if (sum < 1 || sum > 246) return -1;
    unsigned char du[DATA_UNIT_SIZE];
    int len = 0;
    du[len++] = 11;
    for (int i = 0; i < n; ++i)
    {
        du[len++] = items[i]->type;
        du[len++] = static_cast<unsigned char>(items[i]->address & 0xFF);
        du[len++] = static_cast<unsigned char>(items[i]->address >> 8);
        du[len++] = items[i]->count;
    }
    std::memcpy(m_DataUnit, du, static_cast<size_t>(len));
    return VariableFrame(station, FC_READ, len);
}

int CKestrion::Writen(unsigned char station, unsigned char type, unsigned short address, unsigned char count,
                      unsigned char* data)
{
    if (!data || count < 1 || count > 241) return -1;
    m_DataUnit[0] = 12;
    m_DataUnit[1] = type;
    m_DataUnit[2] = static_cast<unsigned char>(address & 0xFF);
    m_DataUnit[3] = static_cast<unsigned char>(address >> 8);
    m_DataUnit[4] = count;
    std::memcpy(m_DataUnit + 5, data, count);
    return VariableFrame(station, FC_READ, count + 5);
}

// The list form: the data unit may hold at most 246 bytes, the most its
// frame's length byte can describe (LE = data unit + 3 up to 249), so the
// item rules below are applied together with that limit.
int CKestrion::Writen(unsigned char station, _KESTRION_WRITEN_STRUCT** items, unsigned char n)
{
    const int kMaxDataUnit = 246;
    if (!items || n < 1 || n > 49) return -1;
    unsigned char du[DATA_UNIT_SIZE];
    int len = 0, sum = 0;
    du[len++] = 12;
    for (int i = 0; i < n; ++i)
    {
        const _KESTRION_WRITEN_STRUCT* it = items[i];
        if (!it || !it->data || it->count < 1 || it->count > 241) return -1;
        sum += it->count;
        if (sum > 241) return -1;
        if (len > 250 || len + 4 + it->count > 255 || len + 4 + it->count > kMaxDataUnit) return -1;
        du[len++] = it->type;
        du[len++] = static_cast<unsigned char>(it->address & 0xFF);
        du[len++] = static_cast<unsigned char>(it->address >> 8);
        du[len++] = it->count;
        std::memcpy(du + len, it->data, it->count);
        len += it->count;
    }
    std::memcpy(m_DataUnit, du, static_cast<size_t>(len));
    return VariableFrame(station, FC_READ, len);
}

int CKestrion::Wandrn(unsigned char station, _KESTRION_READN_STRUCT* read, _KESTRION_WRITEN_STRUCT* write)
{
    if (!read || !write || read->count < 1 || read->count > 246 || !write->data || write->count < 1 ||
        write->count > 236)
        return -1;
    unsigned char* du = m_DataUnit;
    int len = 0;
    du[len++] = 13;
    du[len++] = read->type;
    du[len++] = static_cast<unsigned char>(read->address & 0xFF);
    du[len++] = static_cast<unsigned char>(read->address >> 8);
    du[len++] = read->count;
    du[len++] = write->type;
    du[len++] = static_cast<unsigned char>(write->address & 0xFF);
    du[len++] = static_cast<unsigned char>(write->address >> 8);
    du[len++] = write->count;
    std::memcpy(du + len, write->data, write->count);
    len += write->count;
    return VariableFrame(station, FC_READ, len);
}

int CKestrion::Readb(unsigned char) { return -1; }
int CKestrion::Writeb(unsigned char) { return -1; }

// ---- CKestrionComm: each service forgets the last answer's data unit first ----

CKestrionComm::CKestrionComm() {}
CKestrionComm::CKestrionComm(unsigned char address) : CKestrion(address) {}
CKestrionComm::~CKestrionComm() {}

void CKestrionComm::Forget()
{
    m_nDataLength = 0;
    m_nDataOffset = 0;
}

#define KESTRION_COMM_SERVICE(name, params, args) \
    int CKestrionComm::name params                \
    {                                             \
        Forget();                                 \
        return CKestrion::name args;              \
    }

KESTRION_SERVICES(KESTRION_COMM_SERVICE)

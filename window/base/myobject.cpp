#include "window/base/myobject.h"

CMyObject::CMyObject() {}

CMyObject::~CMyObject() {}

void CMyObject::OutputDebugStringA(const char* /*text*/) {}

// The encoders of the mail boxes.
#pragma once

#include "session/frames/MailFrames.h"

bool RequestMailInfo();
bool RequestRecvMailItem(int mailIndex);
bool RequestGetAllMail(eMAILSEND_TYPE box);

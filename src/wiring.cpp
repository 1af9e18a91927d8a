#include "wiring.h"

#include "platform/social_task.h"

void WireGame() { SocialTask::Init(); }

// Two questions that screens put to the tables.
#pragma once

#include <string>

/// Whether the game time lies strictly between the event's start and its end.
bool checkInEventShowTime(int eventId);

/// A first name and a last name; empty when the table lacks either.
std::string randomName();

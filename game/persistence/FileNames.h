// Names of the record files; a file's path is the data folder, the name (which starts with "/"), ".dat".
#pragma once

namespace Tarn {

class FileNames {
  public:
    static constexpr const char* DEFAULT_DATA_SAVE_FILE_NAME = "/dflt";
    static constexpr const char* PLAYER_DATA_NAME = "/plyr";
    static constexpr const char* BUTTON_POSITIONS_DATA_NAME = "/btnpstns";
    static constexpr const char* REMOTE_CONFIGS_DATA_NAME = "/rmtcnfgs";
};

} // namespace Tarn

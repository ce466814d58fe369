// The persistent host object: start-up checks and the host's callbacks.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/data/TableError.h"
#include "game/host/Platform.h"
#include "game/menu/main/UIMain.h"
#include "game/menu/shop/UIShop.h"
#include "game/utils/Global.h"

#include <locale>

namespace fb {

void Platform::awake() {
    engine::Log::info("Application.targetFrameRate: 60");
    // Numbers are written and read with a decimal point whatever the machine's language.
    std::locale::global(std::locale::classic());
    // A later copy leaves before it touches the receiver, the tables or init. Its own onDestroy
    // then changes nothing, because instance still points to the first object.
    if (instance && instance != this) {
        gameObject().scene().destroy(gameObject());
        return;
    }
    instance = this;
    engine::SceneManager::dontDestroyOnLoad(gameObject());
    setCallbacks(this);
    try {
        // A TableError does not end the start-up: after the log line, init still runs.
        LoadData::LoadDataInResource();
    } catch (const TableError& e) {
        // The program refuses bad tables before any scene starts; here it is only reported.
        engine::Log::error(std::string("bad data table: ") + e.what());
    }
    init();
}

void Platform::onDestroy() {
    if (instance == this) {
        instance = nullptr;
        // The receiver is cleared only if it is still this object, so one that was set in the
        // meantime stays in place.
        if (callbacks() == this) {
            setCallbacks(nullptr);
        }
    }
}

void Platform::init() {
    if (isInit) {
        return;
    }
    // Set before the work below, so a second call in the same process returns at once.
    isInit = true;
    timeBonusTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The saved-game flag keeps the event from being sent again once the full team count has been
    // reported.
    if (GameHelper::getUserHaveTeamCount() == Global::TeamCount && !GameData::IsFlurryAllTeam) {
        GameData::IsFlurryAllTeam = true;
        flurryEventUnlockAllTeam();
    }
    deliverOffer();
    if (GameHelper::isNextDay_TimeBonus()) {
        GameData::indexOfTimeBonus = 0;
    }
    // Both are cancelled even when notifications are off, so none set earlier stays pending; when
    // they are on, ids 1 and 2 are set afresh.
    CancelNotification(1);
    CancelNotification(2);
    if (GameData::isNotificationOn) {
        SetNotification(1, Global::str_notification[0]);
        SetNotification(2, Global::str_notification[1]);
    }
}

void Platform::deliverOffer() {
    if (GameData::IsAddLimitedSuccess) {
        return;
    }
    const int cards = getCardCount();
    const int packages = getPackageCount();
    // Both counts must be above zero. Otherwise the flag stays unset, and the next start-up or
    // offer purchase tries again.
    if (cards <= 0 || packages <= 0) {
        return;
    }
    GameData::CardsCount[7] += cards;
    GameData::AdvancePackageCount += packages;
    // Set before the save, so the credit and the mark that blocks a second one are written by the
    // same call.
    GameData::IsAddLimitedSuccess = true;
    GameData::save();
    if (UIMain::instance) {
        UIMain::instance->OnIAPSuccess();
    }
}

void Platform::onPurcaseSuccess(const std::string& sku) {
    if (sku == OFFER_ID) {
        deliverOffer();
        return;
    }
    int index = -1;
    for (std::size_t i = 0; i < SKU_ID.size() && index < 0; ++i) {
        if (SKU_ID[i] == sku) {
            index = static_cast<int>(i);
        } else if (HYPER_ID[i] == sku) {
            // Gem packs follow the six coin packs: "hyper_999" is at i = 2 and gives 8, and 8 % 6
            // = 2 then turns the adverts off.
            index = static_cast<int>(i) + 6;
        }
    }
    if (index < 0) {
        engine::Log::warning("a purchase of an unknown pack \"" + sku + "\" was reported; ignored");
        return;
    }
    // Any pack but the smallest of coins and of gems buys the adverts off.
    if (index % 6 > 0) {
        setAdFree();
    }
    if (UIShop::instance) {
        UIShop::instance->OnIAPSuccess(index);
    }
}

void Platform::onAdClosed(const std::string&) {
    isShowADReward = true;
}

void Platform::onFullScreenSmallClosed() {
    if (UIMain::instance) {
        UIMain::instance->onFullScreenClosed();
    }
}

void Platform::OnApplicationFocus(bool) {
    GameData::save();
}

} // namespace fb

import QtQuick
import Numerella

// The advert manager's live instance, kept beside the scenes for the whole run, with the house
// network's banner and full-screen adverts drawn over everything else.
AdManagerController {
    objectName: "AdManager"
    z: 1000
    loadIconTemplate: Component { AdLoadIcon {} }

    AdBanner {
        objectName: "BannerAd"
    }
    AdInterstitial {
        objectName: "InterstitialAd"
    }
    AdRewarded {
        objectName: "RewardedAd"
    }
}

#!/usr/bin/env python3
"""Writes content/templates/AdService.json: the ad service (AdsManager) with its two local
networks, the remote settings and the prompts, kept for the whole run by the splash scene.
Run it through python3 tools/scenes/generate.py make-ad-service."""
from scenelib import call, image, obj, rect, write


def ad_service():
    return obj("AdsManager", None, [
        {"type": "AdsManager", "IsForFamily": True, "PersonalizedAds": False, "TestAds": True,
            "Admob": ".", "Applovin": ".", "RemoteSettings": ".", "AppID": "local-admob-app",
            "BannerIDs": ["local-banner"], "MrecIDs": ["local-mrec"],
            "InterstitialIDs": ["local-interstitial"], "RewardedIDs": ["local-rewarded"],
            "AppOpenIDs": ["local-app-open"], "MaxBanner": "local-max-banner",
            "MaxInterstitial": "local-max-interstitial", "MaxRewarded": "local-max-rewarded",
            "BannerPos": "Bottom", "MrecPos": "BottomLeft"},
        {"type": "AdNetworkAdmob"}, {"type": "AdNetworkAppLovin"}, {"type": "FetchAdsRemoteSettings"},
        {"type": "NoInternetPopup", "Popup": "NoInternet", "PauseTimeScale": True,
            "MuteAudioListner": True},
        {"type": "AppOpenAdapter"}],
        [
            obj("NoInternet", None, [{"type": "Canvas", "sortingOrder": 9000}], [
                obj("Shade", None, [rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]),
                    {"type": "Image", "color": [0.05, 0.1, 0.2, 0.8]}]),
                obj("Panel", None, [rect(700, 420), image("panel.png")], [
                    obj("Title", (0, 110), [rect(600, 80),
                        {"type": "Text", "bestFit": True, "text": "No internet", "fontSize": 56, "color": "#ff5f8f"}]),
                    obj("Body", (0, 20), [rect(600, 90), {"type": "Text", "bestFit": True,
                        "text": "Ask a grown-up to connect to the internet, then tap Retry.",
                        "fontSize": 30, "color": "#2a6fb0"}]),
                    obj("Retry", (0, -110), [rect(260, 100), image("button.png"),
                        {"type": "Button", "onClick": [call(".", "NoInternetPopup.Retry")]}],
                        [
                            obj("Label", None, [rect(240, 80),
                                {"type": "Text", "bestFit": True, "text": "Retry", "fontSize": 44, "color": "#173d0a"}])])])],
                active=False)])


def main():
    write("templates/AdService.json", ad_service())

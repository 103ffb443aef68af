#!/usr/bin/env python3
"""Writes the localization sheet assets/Localization/NewLocalization.csv.

The texts live in this file (one row per key: key, English, German). The sheet is
UTF-8 comma-separated text with a header row, lines split at "\n"; cells holding a
comma, a quote or a line break are quoted and inner quotes doubled.

Usage: python3 tools/localization/build_sheet.py [output.csv]
"""

import csv
import pathlib
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = REPO / "assets" / "Localization" / "NewLocalization.csv"

HEADER = ("Key", "English", "German")

# --- Texts looked up by code -------------------------------------------------

GENERAL = [
    ("Key.TextLevel", "Level {0}", "Level {0}"),
    ("Key.TextFree", "Free", "Gratis"),
    ("Key.PopupRewardAds.TextGet", "Get", "Holen"),
    ("Popup.TextHowToPlay",
     "Swipe across the letters to form words. Every word you find fills its place in the crossword.",
     "Wische über die Buchstaben, um Wörter zu bilden. Jedes gefundene Wort füllt seinen Platz im Kreuzworträtsel."),
    ("Key.linkPolicy", "https://lettrova.example/privacy", "https://lettrova.example/datenschutz"),
    ("Key.LoadingText", "Loading", "Wird geladen"),
    ("Key.TextBonusWord", "Bonus words", "Bonuswörter"),
    ("Key.TextTitleAllWord", "All words", "Alle Wörter"),
    ("Key.Report.Content",
     "Report the word “{0}”? We will check it and improve our dictionary.",
     "Das Wort „{0}“ melden? Wir prüfen es und verbessern unser Wörterbuch."),
    ("Key.Report.Send", "Report", "Melden"),
    ("Key.DictionaryHelp.Content1",
     "Tap a word to read what it means.",
     "Tippe auf ein Wort, um zu lesen, was es bedeutet."),
    ("Key.DictionaryHelp.Content2",
     "Words marked “Bonus” are not on the board – each one fills your bonus jar.",
     "Mit „Bonus“ markierte Wörter stehen nicht im Rätsel – jedes füllt dein Bonusglas."),
    ("Key.DictionaryHelp.Content3",
     "Is a word wrong or missing? Tap its flag to tell us.",
     "Ist ein Wort falsch oder fehlt eines? Tippe auf seine Fahne und sag es uns."),
    ("Key.AllComplete.TextLevel", "Levels", "Level"),
]

RATE_AND_SHARE = [
    ("Rate.email", "support@lettrova.example", "support@lettrova.example"),
    ("Rate.mailSubject", "Lettrova – Feedback", "Lettrova – Feedback"),
    ("Rate.mailBody",
     "Hello Lettrova team,\n\nI would like to tell you:\n",
     "Hallo Lettrova-Team,\n\nich möchte euch Folgendes mitteilen:\n"),
    ("Key.ShareGame.Title", "Share Lettrova", "Lettrova teilen"),
    ("Key.ShareGame.Subject", "Play Lettrova with me!", "Spiel Lettrova mit mir!"),
    ("Key.ShareGame.Content",
     "I'm solving word puzzles in Lettrova, the cosy German crossword game. Come and play too!",
     "Ich löse gerade Worträtsel in Lettrova, dem gemütlichen Kreuzworträtsel. Spiel doch mit!"),
]

REWARDS = [
    ("Key.DailyRewardBody",
     "Come back every day to collect your daily reward!",
     "Komm jeden Tag vorbei und hol dir deine tägliche Belohnung!"),
    ("Key.DailyRewardBody2",
     "Come back tomorrow – an even bigger reward is waiting for you!",
     "Komm morgen wieder – dann wartet eine noch größere Belohnung auf dich!"),
    ("Key.HouseStepAdded.Content",
     "A new piece of furniture has been added to your house!",
     "Ein neues Möbelstück ist in dein Haus eingezogen!"),
    ("Key.TextStepHouseBuild",
     "Step {0}: complete categories to furnish your house.",
     "Schritt {0}: Schließe Kategorien ab und richte dein Haus ein."),
    ("Key.PopupGiveReward.Title", "A gift for you", "Ein Geschenk für dich"),
    ("Key.PopupGiveReward.Content1",
     "Thank you for playing! Here are {0} coins as a little gift.",
     "Danke, dass du spielst! Hier sind {0} Münzen als kleines Geschenk."),
    ("Key.PopupGiveReward.Content2",
     "Use your coins for hints whenever a word gets tricky.",
     "Nutze deine Münzen für Tipps, wenn ein Wort knifflig wird."),
    ("Key.PopupGiveRewardLevel13V2.Content1",
     "Great progress! You have earned a reward.",
     "Toller Fortschritt! Du hast dir eine Belohnung verdient."),
    ("Key.PopupGiveRewardLevel13V2.Content2",
     "Keep going – more surprises are waiting.",
     "Mach weiter so – es warten noch mehr Überraschungen."),
    ("Key.PopupBonusWordPurchase.ContentV1Test",
     "Find bonus words to fill the jar and earn extra coins.",
     "Finde Bonuswörter, um das Glas zu füllen und Extra-Münzen zu verdienen."),
    ("Key.PopupBonusWordPurchase.ContentFullV1Test",
     "Your bonus word jar is full! Collect your coins now.",
     "Dein Bonuswort-Glas ist voll! Hol dir jetzt deine Münzen."),
    ("Key.PopupBonusWordV2.Claim", "Claim", "Einsammeln"),
    ("Key.Popup222Word.Title", "Word hunter", "Wortjäger"),
    ("Key.Popup222Word.Content",
     "You have found {0} words! Here is a free hint.",
     "Du hast {0} Wörter gefunden! Hier ist ein Gratis-Tipp."),
    ("Key.Popup222Word.Content2",
     "Keep finding words – every 222 bring another one.",
     "Finde weiter Wörter – alle 222 gibt es wieder einen."),
    ("Key.RewardingLevelEffect.content", "Well done! You get {0} {1}.", "Gut gemacht! Du bekommst {0} {1}."),
    ("Key.RewardingLevelEffect.content_coin", "coins", "Münzen"),
    ("Key.RewardingLevelEffect.content_random", "random hints", "Zufallshinweise"),
    ("Key.RewardingLevelEffect.content_target", "target hints", "Zielhinweise"),
    ("Key.IdleEventReward", "Your event reward{0}", "Deine Event-Belohnung{0}"),
    ("Key.StandardAvatarReward", "A new avatar for your profile!{0}", "Ein neuer Avatar für dein Profil!{0}"),
]

TIPS_POPUP = [
    ("Key.TipsHeaderLine", "Tips & tricks", "Tipps & Tricks"),
    ("Key.PopupTips.ShowTips", "Show tips", "Tipps anzeigen"),
    ("Key.PopupTips.HideTips", "Hide tips", "Tipps ausblenden"),
]

TUTORIALS = [
    ("Key.IntroBonusWord.Content",
     "A bonus word! Words that are not on the board fill up here and earn you coins.",
     "Ein Bonuswort! Wörter, die nicht auf dem Spielfeld stehen, sammeln sich hier und bringen dir Münzen."),
    ("Key.IntroDictionaryWord.Content",
     "Every German word counts! Here in the dictionary you can look up what your words mean.",
     "Jedes deutsche Wort zählt! Hier im Wörterbuch siehst du, was deine Wörter bedeuten."),
    ("Key.IntroShuffle.Content",
     "Stuck? Tap here to shuffle the letters – new words often jump out.",
     "Kommst du nicht weiter? Tippe hier, um die Buchstaben zu mischen – oft springen neue Wörter ins Auge."),
    ("Key.IntroHint.Random",
     "Your first hint is free! Tap the light bulb and a letter of a word is revealed.",
     "Dein erster Tipp ist gratis! Tippe auf die Glühbirne, dann wird ein Buchstabe aufgedeckt."),
    ("Key.IntroHint.Target",
     "New: the target hint! Tap it, then choose a cell on the board to reveal its letter.",
     "Neu: der Zieltipp! Tippe darauf und wähle dann ein Feld, dessen Buchstabe aufgedeckt wird."),
    ("Key.IntroRewardButton.Content", "Watch a short video here and get free coins!",
     "Schau hier ein kurzes Video an und hol dir Gratis-Münzen!"),
]

TIPS = [
    ("Swipe across the letters in the wheel to form a word.",
     "Wische über die Buchstaben im Rad, um ein Wort zu bilden."),
    ("Lift your finger to submit the word.",
     "Heb den Finger, um das Wort abzuschicken."),
    ("Stuck? Shuffle the letters to see new words.",
     "Kommst du nicht weiter? Misch die Buchstaben, dann siehst du neue Wörter."),
    ("A hint reveals one letter of a word on the board.",
     "Ein Tipp deckt einen Buchstaben eines Wortes auf dem Spielfeld auf."),
    ("Words that are not on the board can still count as bonus words.",
     "Wörter, die nicht auf dem Spielfeld stehen, zählen oft als Bonuswörter."),
    ("Fill the bonus word jar to earn extra coins.",
     "Füll das Bonuswort-Glas, um Extra-Münzen zu verdienen."),
    ("Cells with a coin pay out when you find their word.",
     "Felder mit einer Münze zahlen aus, sobald du ihr Wort findest."),
    ("Look at the word lengths on the board: they tell you what to search for.",
     "Achte auf die Wortlängen auf dem Spielfeld: Sie verraten dir, wonach du suchst."),
    ("Try the short words first – they often give away letters of longer ones.",
     "Versuch zuerst die kurzen Wörter – sie verraten oft Buchstaben der langen."),
    ("Think of plurals and verb forms: they are often hidden in the wheel.",
     "Denk an Mehrzahl und Verbformen: Sie verstecken sich oft im Rad."),
    ("Umlauts count as their own letters: Ä, Ö and Ü.",
     "Umlaute sind eigene Buchstaben: Ä, Ö und Ü."),
    ("Play the daily game for a special level every day.",
     "Spiel das tägliche Rätsel – jeden Tag wartet ein besonderes Level."),
    ("Complete categories to furnish your house.",
     "Schließ Kategorien ab, um dein Haus einzurichten."),
    ("Take a break now and then – fresh eyes find words faster.",
     "Gönn dir ab und zu eine Pause – mit frischem Blick findest du Wörter schneller."),
]

PRAISE = [
    ("Great!", "Super!"),
    ("Well done!", "Gut gemacht!"),
    ("Excellent!", "Klasse!"),
    ("Nice!", "Prima!"),
    ("Wonderful!", "Wunderbar!"),
    ("Brilliant!", "Spitze!"),
    ("Superb!", "Großartig!"),
    ("Fantastic!", "Fantastisch!"),
]

QUESTS = [
    ("Key.MiniQuest1Intro.Content1", "Find the words that hold the star cell to collect it: {0}",
     "Finde die Wörter mit dem Sternfeld, um es einzusammeln: {0}"),
    ("Key.MiniQuest1Intro.Content2", "You collected a star! A new star cell is waiting on the board.",
     "Du hast einen Stern gesammelt! Ein neues Sternfeld wartet auf dem Spielfeld."),
    ("Key.MiniQuest1Intro.Content3", "That word missed the star cell. Find a word that crosses it!",
     "Dieses Wort hat das Sternfeld verfehlt. Finde ein Wort, das darüber läuft!"),
    ("Key.MiniQuest1Complete.Content", "You collected every star! Here are {0} coins and a chest.",
     "Du hast alle Sterne gesammelt! Hier sind {0} Münzen und eine Truhe."),
    ("Key.MiniQuest2Complete.Content", "You found all the words! Here are {0} coins and a chest.",
     "Du hast alle Wörter gefunden! Hier sind {0} Münzen und eine Truhe."),
    ("Key.MiniQuest4Complete.Content", "Quest mastered! Here are {0} coins and a chest.",
     "Aufgabe gemeistert! Hier sind {0} Münzen und eine Truhe."),
    ("Key.MiniQuestComplete.Title", "Quest complete!", "Aufgabe geschafft!"),
    ("Key.MiniQuestEnd.Title", "Time is up", "Die Zeit ist um"),
    ("Key.MiniQuestEnd.Content", "The quest has ended. A new one starts in a few levels!",
     "Die Aufgabe ist vorbei. In ein paar Leveln wartet eine neue!"),
    ("Key.Quest1Popup.Title", "Star quest",
     "Sterne-Aufgabe"),
    ("Key.Quest1Popup.Content", "Collect the star cells on the board before the time runs out.",
     "Sammle die Sternfelder auf dem Spielfeld, bevor die Zeit abläuft."),
    ("Key.Quest2Popup.Title", "Letter quest", "Buchstaben-Aufgabe"),
    ("Key.Quest2Popup.Content", "Find the letter {1} {0} times in your words before the time runs out.",
     "Finde den Buchstaben {1} {0}-mal in deinen Wörtern, bevor die Zeit abläuft."),
    ("Key.Quest3Popup.Title", "Word-length quest", "Wortlängen-Aufgabe"),
    ("Key.Quest3Popup.Content", "Find {0} words with {1} letters before the time runs out.",
     "Finde {0} Wörter mit {1} Buchstaben, bevor die Zeit abläuft."),
    ("Key.Quest4Popup.Title", "Word quest", "Wörter-Aufgabe"),
    ("Key.Quest4Popup.Content", "Find {0} words before the time runs out.",
     "Finde {0} Wörter, bevor die Zeit abläuft."),
    ("Key.QuestWaitingOpen.textContent", "The next quest starts at level {0}. Keep playing!",
     "Die nächste Aufgabe beginnt ab Level {0}. Spiel einfach weiter!"),
    ("Key.QuestWaitingOpen.textButtonOk", "OK", "OK"),
    ("Key.FirstChallengeAtLevel", "Your first quest unlocks at level {0} – keep solving levels!",
     "Deine erste Aufgabe wird ab Level {0} freigeschaltet – löse weiter Level!"),
]

DAILY_GAME = [
    ("Key.DailyGame.Content",
     "A special puzzle, every day. You have {0} seconds for each word – every word you find gives you time back.",
     "Jeden Tag ein besonderes Rätsel. Für jedes Wort hast du {0} Sekunden – jedes gefundene Wort bringt dir Zeit zurück."),
    ("Key.DailyGame.ContentNotReachLevel30", "The daily game unlocks after level {0}.",
     "Das tägliche Rätsel wird nach Level {0} freigeschaltet."),
    ("Key.DailyGame.LoseContent", "Time is up! Watch a video to get {0} seconds again, or give up and try again later.",
     "Die Zeit ist um! Sieh dir ein Video an, um wieder {0} Sekunden zu bekommen, oder gib auf und versuch es später noch einmal."),
    ("Key.DailyGame.PopupWhenQuit", "Do you really want to leave the daily game? Your progress will be lost.",
     "Willst du das tägliche Spiel wirklich verlassen? Dein Fortschritt geht dabei verloren."),
    ("Key.DailyGame.PopupWhenQuit.ButtonQuit", "Leave", "Verlassen"),
    ("Key.DailyGame.PopupWhenQuit.ButtonStay", "Stay", "Bleiben"),
    ("Key.DailyGame.PopupWhenCompleted", "You have already solved today's puzzle. The next one comes in:{0}",
     "Du hast das heutige Rätsel schon gelöst. Das nächste kommt in:{0}"),
    ("Key.DailyGame.Title", "Daily puzzle", "Tägliches Rätsel"),
    ("Key.DailyGame.Play", "Play", "Spielen"),
    ("Key.DailyGame.ContentItems",
     "Find the words of today's puzzle. Each word on a sparkling cell brings you an item – 8 items unlock a trophy.",
     "Finde die Wörter des heutigen Rätsels. Jedes Wort über einem funkelnden Feld bringt dir ein Fundstück – 8 Fundstücke schalten eine Trophäe frei."),
    ("Key.DailyGame.WinTitle", "Puzzle solved!", "Rätsel gelöst!"),
    ("Key.DailyGame.WinContent", "Your reward:", "Deine Belohnung:"),
    ("Key.DailyGame.TrophyUnlocked", "New trophy!", "Neue Trophäe!"),
    ("Key.DailyGame.LoseTitle", "Time is up", "Die Zeit ist um"),
    ("Key.DailyGame.ButtonWatchVideo", "Watch a video", "Video ansehen"),
    ("Key.DailyGame.ButtonGiveUp", "Give up", "Aufgeben"),
    ("Key.DailyGame.Intro", "New: a special puzzle every day! Tap the button to play today's puzzle.",
     "Neu: jeden Tag ein besonderes Rätsel! Tippe auf den Knopf, um das heutige Rätsel zu spielen."),
]

RANKINGS = [
    ("Key.RankPopup.ContentUnlockAtLevel", "The ranking unlocks after a few more levels. Keep playing!",
     "Die Rangliste wird nach ein paar weiteren Leveln freigeschaltet. Spiel weiter!"),
    ("Key.RankPopup.NoInternet", "No internet connection. Please try again later.",
     "Keine Internetverbindung. Bitte versuch es später noch einmal."),
    ("Key.WeeklyRanking.Title", "Weekly ranking", "Wochenrangliste"),
    ("Key.WeeklyRanking.TitleNotActive", "The weekly ranking is taking a break", "Die Wochenrangliste macht gerade Pause"),
    ("Key.WeeklyRanking.DateStartNew", "A new week starts soon", "Bald beginnt eine neue Woche"),
    ("Key.WeeklyRanking.Content", "Find words, earn points and climb the weekly ranking!",
     "Finde Wörter, sammle Punkte und steig in der Wochenrangliste auf!"),
    ("Key.WeeklyRanking.IntroStartContent",
     "A new weekly ranking has begun. Solve levels to collect points!",
     "Eine neue Wochenrangliste hat begonnen. Löse Level, um Punkte zu sammeln!"),
    ("Key.WeeklyRanking.IntroEndContent", "The week is over. Let's see how you did!",
     "Die Woche ist vorbei. Mal sehen, wie du abgeschnitten hast!"),
    ("Key.WeeklyRanking.IntroStartButton", "Let's go", "Los geht's"),
    ("Key.WeeklyRanking.IntroEndButton", "See results", "Ergebnis ansehen"),
    ("Key.WeeklyRankingComplete.Rank", "Your place this week", "Deine Platzierung diese Woche"),
]

PROFILE = [
    ("Key.GiftAvatarPopup.ContentLock", "Keep playing to unlock this avatar.",
     "Spiel weiter, um diesen Avatar freizuschalten."),
    ("Key.PopupGetRewardQuest.TextAvatarOld", "You already own this avatar – here are coins instead!",
     "Diesen Avatar hast du schon – dafür gibt es Münzen!"),
    ("Key.PopupGetRewardQuest.TextAvatarNew", "You have unlocked a new avatar!",
     "Du hast einen neuen Avatar freigeschaltet!"),
    ("Key.IntroCharacter.ContentV2", "Hi! I'll keep you company on your journey through the world of words.",
     "Hallo! Ich begleite dich auf deiner Reise durch die Welt der Wörter."),
    ("Key.Avatar_Defaults", "Classic", "Klassisch"),
]

EVENTS = [
    ("Key.PopupEvent.Content", "Solve levels today and collect points for great prizes!",
     "Löse heute Level und sammle Punkte für tolle Preise!"),
    ("Key.PopupEvent.EndGameCongratulation", "Congratulations! You completed the event.",
     "Herzlichen Glückwunsch! Du hast das Event geschafft."),
    ("Key.PopupEvent.EndGameCongratulationThursdayPartial",
     "Well done! You reached part of today's goal.",
     "Gut gemacht! Du hast einen Teil des heutigen Ziels erreicht."),
    ("Key.NextEventPopup.Content", "The next event is coming soon. Stay tuned!",
     "Das nächste Event kommt bald. Sei gespannt!"),
    ("Key.PopupEventMonday.Content", "Start the week well: solve levels and win rewards!",
     "Starte gut in die Woche: Löse Level und gewinne Belohnungen!"),
    ("Key.PopupEventMidWeek.Content", "Mid-week challenge: find as many words as you can!",
     "Die Wochenmitte-Challenge: Finde so viele Wörter wie möglich!"),
    ("Key.PopupEventTuesday.Title", "Tuesday event", "Dienstags-Event"),
    ("Key.PopupEventTuesday.Content", "Solve levels today to fill the progress bar and win coins.",
     "Löse heute Level, um den Balken zu füllen und Münzen zu gewinnen."),
    ("Key.PopupEventTuesday.HomeComplete", "You completed today's event. Great job!",
     "Du hast das heutige Event geschafft. Super gemacht!"),
    ("Key.PopupEventTuesday.TextButton", "Play", "Spielen"),
    ("Key.PopupEventTuesday.TextButtonReward", "Claim {0}", "{0} abholen"),
    ("Key.PopupEventTuesdayComplete.Title", "Event complete!", "Event geschafft!"),
    ("Key.PopupEventTuesdayComplete.TextContent", "You did it! Here is your reward.",
     "Geschafft! Hier ist deine Belohnung."),
    ("Key.PopupEventWeekend.Title", "Weekend event", "Wochenend-Event"),
    ("Key.PopupEventWeekend.Content", "Collect quotes this weekend and win a big reward!",
     "Sammle am Wochenende Zitate und gewinne eine große Belohnung!"),
    ("Key.PopupEventWeekend.HomeComplete", "You completed the weekend event. Enjoy your weekend!",
     "Du hast das Wochenend-Event geschafft. Schönes Wochenende!"),
    ("Key.PopupEventWeekend.TextButton", "Play", "Spielen"),
    ("Key.PopupEventWeekend.TextButtonReward", "{0} coins", "{0} Münzen"),
    ("Key.PopupEventWeekend.CountQuotes", "Quotes collected: {0}", "Gesammelte Zitate: {0}"),
    ("Key.PopupEventWeekendComplete.Title", "Weekend event complete!", "Wochenend-Event geschafft!"),
]

# One text per number of collected quotes; the count is part of the text.
WEEKEND_COMPLETE_MAX = 10

QUOTE_MODE = [
    ("Key_NewModeQuoteHome_Title", "Quotes", "Zitate"),
    ("Key_NewModeQuote_ShowAllLevel", "Levels {0} – {1}", "Level {0} – {1}"),
    ("Key_NewModeQuote_ShowCollection", "Show collection", "Sammlung anzeigen"),
]

NOTIFICATIONS = [
    ("Key.defaultTitle", "Lettrova", "Lettrova"),
    ("Quit.1.Title", "We miss you!", "Wir vermissen dich!"),
    ("Quit.1", "Your next puzzle is waiting. Come back and play!",
     "Dein nächstes Rätsel wartet schon. Komm zurück und spiel mit!"),
    ("Quit.2", "A few words a day keep the mind fresh.",
     "Ein paar Wörter am Tag halten den Kopf frisch."),
    ("Quit.3.Title", "Time for a break?", "Zeit für eine Pause?"),
    ("Quit.3", "Relax with a quick round of Lettrova.",
     "Entspann dich bei einer kurzen Runde Lettrova."),
    ("QuitSuggestion.1.Title", "Just one more level", "Nur noch ein Level"),
    ("QuitSuggestion.1", "You are so close to the next category!",
     "Du bist ganz nah an der nächsten Kategorie!"),
    ("QuitSuggestion.2.Title", "Fancy a puzzle?", "Lust auf ein Rätsel?"),
    ("QuitSuggestion.2", "New words are waiting to be discovered.",
     "Neue Wörter warten darauf, entdeckt zu werden."),
    ("QuitFullWord.1.Title", "Your level is waiting", "Dein Level wartet"),
    ("QuitFullWord.1", "Only a few words left – can you find them?",
     "Nur noch wenige Wörter – findest du sie?"),
    ("QuitFullWord.2.Title", "Almost there!", "Fast geschafft!"),
    ("QuitFullWord.2", "Finish your level and collect your coins.",
     "Schließ dein Level ab und sammle deine Münzen ein."),
    ("QuitFullWord.3", "The crossword is nearly full. Come and finish it!",
     "Das Kreuzworträtsel ist fast voll. Komm und mach es fertig!"),
    ("IdleEventOpen.1.Title", "A new event has started", "Ein neues Event hat begonnen"),
    ("IdleEventOpen.1", "Join in now and win great rewards!",
     "Mach jetzt mit und gewinne tolle Belohnungen!"),
    ("IdleEventOpen.2.Title", "Today's event is on", "Das heutige Event läuft"),
    ("IdleEventOpen.2", "Don't miss today's event – rewards are waiting.",
     "Verpass das heutige Event nicht – es warten Belohnungen."),
    ("IdleEventOpen.3", "A new challenge is waiting for you.",
     "Eine neue Herausforderung wartet auf dich."),
    ("IdleEventOpen.4", "Play a level now and take part in the event.",
     "Spiel jetzt ein Level und mach beim Event mit."),
    ("EndedChallenge.1.Title", "Challenge over", "Herausforderung beendet"),
    ("EndedChallenge.1", "See how you did and collect your reward.",
     "Schau nach, wie du abgeschnitten hast, und hol dir deine Belohnung."),
    ("OngoingChallenge.1", "Your challenge is still running – keep going!",
     "Deine Herausforderung läuft noch – bleib dran!"),
]

# --- Fixed labels of the screens ---------------------------------------------

UI = [
    ("Key.UI.Play", "Play", "Spielen"),
    ("Key.UI.Continue", "Continue", "Weiter"),
    ("Key.UI.Settings", "Settings", "Einstellungen"),
    ("Key.UI.Level", "Level {0}", "Level {0}"),
    ("Key.UI.Coins", "Coins", "Münzen"),
    ("Key.UI.Hint", "Hint", "Tipp"),
    ("Key.UI.BonusWords", "Bonus words", "Bonuswörter"),
    ("Key.UI.Daily", "Daily", "Täglich"),
    ("Key.UI.Loading", "Loading …", "Wird geladen …"),
    ("Key.UI.PlaceholderGreeting", "Hello! Nice to see you – the fun starts soon.",
     "Grüß dich! Schön, dass du da bist – gleich geht’s los."),
    ("Key.UI.Back", "Back", "Zurück"),
    ("Key.UI.Close", "Close", "Schließen"),
    ("Key.UI.Ok", "OK", "OK"),
    ("Key.UI.Cancel", "Cancel", "Abbrechen"),
    ("Key.UI.Yes", "Yes", "Ja"),
    ("Key.UI.No", "No", "Nein"),
    ("Key.UI.Shuffle", "Shuffle", "Mischen"),
    ("Key.UI.Claim", "Claim", "Einsammeln"),
    ("Key.UI.Double", "Double", "Verdoppeln"),
    ("Key.UI.WatchVideo", "Watch video", "Video ansehen"),
    ("Key.UI.Music", "Music", "Musik"),
    ("Key.UI.Sound", "Sound effects", "Soundeffekte"),
    ("Key.UI.On", "On", "An"),
    ("Key.UI.Off", "Off", "Aus"),
    ("Key.UI.HowToPlay", "How to play", "So wird gespielt"),
    ("Key.UI.Privacy", "Privacy policy", "Datenschutz"),
    ("Key.UI.Support", "Help & contact", "Hilfe & Kontakt"),
    ("Key.UI.Rate", "Rate", "Bewerten"),
    ("Key.UI.Share", "Share", "Teilen"),
    ("Key.UI.Shop", "Shop", "Shop"),
    ("Key.UI.RemoveAds", "Remove ads", "Werbung entfernen"),
    ("Key.UI.RestorePurchases", "Restore purchases", "Käufe wiederherstellen"),
    ("Key.UI.Ranking", "Ranking", "Rangliste"),
    ("Key.UI.Profile", "Profile", "Profil"),
    ("Key.UI.Collections", "Collections", "Sammlungen"),
    ("Key.UI.House", "My house", "Mein Haus"),
    ("Key.UI.DailyReward", "Daily reward", "Tägliche Belohnung"),
    ("Key.UI.SpinWheel", "Lucky wheel", "Glücksrad"),
    ("Key.UI.Categories", "Categories", "Kategorien"),
    ("Key.UI.LevelComplete", "Level complete!", "Level geschafft!"),
    ("Key.UI.Version", "Version {0}", "Version {0}"),
    ("Key.Settings.Levels", "All levels", "Alle Level"),
    ("Key.Settings.Tips", "Tips", "Tipps"),
    ("Key.Settings.Home", "Main menu", "Zum Hauptmenü"),
    ("Key.Settings.AppVersion", "App Version: {0}", "App Version: {0}"),
]


DIALOGS = [
    ("Key.PopupNotEnoughCoins.Store", "To the shop", "Zum Shop"),
    ("Key.Promotion.Title", "Special offer", "Sonderangebot"),
    ("Key.Promotion.Ends", "Offer ends in {0}", "Angebot endet in {0}"),
    ("Key.AllComplete.PlayButton", "All solved", "Alle gelöst"),
    ("Key.PopupAskHint.Title", "Buy a hint", "Tipp kaufen"),
    ("Key.PopupAskHint.Content", "Reveals one letter of a word on the board.", "Deckt einen Buchstaben eines Wortes auf dem Spielfeld auf."),
    ("Key.PopupAskHintTarget.Title", "Buy a target hint", "Zieltipp kaufen"),
    ("Key.PopupAskHintTarget.Content", "Then tap an empty cell on the board, and its letter is revealed.", "Tippe danach auf ein leeres Feld, und sein Buchstabe wird aufgedeckt."),
    ("Key.PopupAskHint.Buy", "Buy", "Kaufen"),
    ("Key.PopupNotEnoughCoins.Title", "Not enough coins", "Nicht genug Münzen"),
    ("Key.PopupNotEnoughCoins.Content", "You need more coins for this hint. Find words on coin cells to collect more.", "Für diesen Tipp fehlen dir Münzen. Finde Wörter mit Münzfeldern, um neue zu sammeln."),
    ("Key.Tutorial.FindWord", "Find the word {0}.", "Finde das Wort {0}."),
    ("Key.Store.Unavailable", "The shop is not available right now.", "Der Shop ist gerade nicht erreichbar."),
    ("Key.Store.OfferEnds", "Offer ends in {0}", "Angebot endet in {0}"),
    ("Key.Store.Thanks.Title", "Thank you!", "Vielen Dank!"),
    ("Key.Store.Thanks.Content", "Your purchase went through. Have fun puzzling!", "Dein Kauf war erfolgreich. Viel Spaß beim Rätseln!"),
]

def rows():
    """Yields every (key, English, German) row in sheet order."""
    for group in (GENERAL, RATE_AND_SHARE, REWARDS, TIPS_POPUP, TUTORIALS):
        yield from group
    for index, (english, german) in enumerate(TIPS, start=1):
        yield (f"Key.Tipp.No{index}", english, german)
    for index, (english, german) in enumerate(PRAISE, start=1):
        yield (f"Key.CorrectText{index}", english, german)
    for group in (QUESTS, DAILY_GAME, RANKINGS, PROFILE, EVENTS):
        yield from group
    for count in range(WEEKEND_COMPLETE_MAX + 1):
        key = f"Key.PopupEventWeekendComplete.TextContent{count}"
        if count == 0:
            yield (key, "The weekend is over. Next weekend brings new quotes!",
                   "Das Wochenende ist vorbei. Nächstes Wochenende gibt es neue Zitate!")
        elif count == 1:
            yield (key, "You collected 1 quote this weekend. Well done!",
                   "Du hast an diesem Wochenende 1 Zitat gesammelt. Gut gemacht!")
        else:
            yield (key, f"You collected {count} quotes this weekend. Well done!",
                   f"Du hast an diesem Wochenende {count} Zitate gesammelt. Gut gemacht!")
    for group in (QUOTE_MODE, NOTIFICATIONS, DIALOGS, UI):
        yield from group


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUT
    all_rows = list(rows())
    keys = [row[0] for row in all_rows]
    duplicates = sorted({k for k in keys if keys.count(k) > 1})
    if duplicates:
        sys.exit(f"duplicate keys: {', '.join(duplicates)}")
    out.parent.mkdir(parents=True, exist_ok=True)
    with out.open("w", encoding="utf-8", newline="") as handle:
        writer = csv.writer(handle, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
        writer.writerow(HEADER)
        writer.writerows(all_rows)
    print(f"wrote {len(all_rows)} keys to {out}")


if __name__ == "__main__":
    main()

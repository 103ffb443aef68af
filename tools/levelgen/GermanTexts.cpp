/*
 * Supplies German house names, furniture steps with their sentences, and level tips from fixed
 * tables. HouseSteps shuffles the furniture with a generator seeded by the house index, then fills
 * placeholders in sentence templates with phrases that match the grammatical gender of house and
 * piece. Nothing is kept between calls apart from the constant tables, so the same index and count
 * give the same texts again. Table order matters, because names, templates and tips are chosen by
 * position.
 */
#include "levelgen/GermanTexts.h"

#include <algorithm>
#include <random>

namespace lettrova::levelgen {

namespace {

// The gender selects the article in front of the name, so a wrong letter here yields wrong grammar
// in each sentence that mentions the house.
struct Home {
  const char* name;
  char gender;  // 'm', 'f' or 'n'
};

const std::vector<Home>& Homes() {
  // The position in this list is the house index, so inserting or reordering entries renames
  // houses and changes their texts. The table is built on the first call and lives until the
  // program ends, which keeps returned references valid.
  static const std::vector<Home> homes = {
      {"Gartenhäuschen", 'n'}, {"Stadtwohnung", 'f'},  {"Landhaus", 'n'},        {"Berghütte", 'f'},
      {"Strandhaus", 'n'},     {"Bauernhof", 'm'},     {"Leuchtturm", 'm'},      {"Baumhaus", 'n'},
      {"Altbauwohnung", 'f'},  {"Hausboot", 'n'},      {"Windmühle", 'f'},       {"Stadtvilla", 'f'},
      {"Blockhütte", 'f'},     {"Fachwerkhaus", 'n'},  {"Reihenhaus", 'n'},      {"Penthouse", 'n'},
      {"Wohnwagen", 'm'},      {"Burg", 'f'},          {"Schloss", 'n'},         {"Weingut", 'n'},
      {"Skihütte", 'f'},       {"Forsthaus", 'n'},     {"Buchladen", 'm'},       {"Bäckerei", 'f'},
      {"Blumenladen", 'm'},    {"Teestube", 'f'},      {"Atelier", 'n'},         {"Jugendstilvilla", 'f'},
      {"Kapitänshaus", 'n'},   {"Alpenchalet", 'n'},   {"Gewächshaus", 'n'},     {"Zirkuswagen", 'm'},
      {"Sternwarte", 'f'},     {"Landgasthof", 'm'},   {"Klostergarten", 'm'},   {"Inselhaus", 'n'},
      {"Dachwohnung", 'f'},    {"Kutscherhaus", 'n'},  {"Seemannshaus", 'n'},    {"Gutshof", 'm'}};
  return homes;
}

const std::vector<std::string>& Places() {
  // The place is picked by how often the list of homes has been used up. The first pass adds no
  // place, so the first entry is not reached until the places themselves start over.
  static const std::vector<std::string> places = {"",          "am See",     "im Wald",   "am Meer",
                                                  "in den Bergen", "am Fluss", "im Süden"};
  return places;
}

// The accusative is stored as a whole phrase because article and adjective both change with
// gender, as in "einen großen Esstisch" and "ein bequemes Bett". The slug spells umlauts in plain
// ASCII since it becomes part of image file names.
struct Piece {
  const char* name;
  const char* accusative;  // with its indefinite article
  const char* slug;
  char gender;
};

const std::vector<Piece>& Pieces() {
  // Changing the number or order of entries changes which furniture each house gets, because
  // HouseSteps shuffles positions in this list.
  static const std::vector<Piece> pieces = {
      {"Sofa", "ein gemütliches Sofa", "sofa", 'n'},
      {"Esstisch", "einen großen Esstisch", "esstisch", 'm'},
      {"Bücherregal", "ein Bücherregal", "buecherregal", 'n'},
      {"Stehlampe", "eine Stehlampe", "stehlampe", 'f'},
      {"Teppich", "einen weichen Teppich", "teppich", 'm'},
      {"Kamin", "einen Kamin", "kamin", 'm'},
      {"Bett", "ein bequemes Bett", "bett", 'n'},
      {"Kleiderschrank", "einen Kleiderschrank", "kleiderschrank", 'm'},
      {"Kommode", "eine Kommode", "kommode", 'f'},
      {"Sessel", "einen Sessel", "sessel", 'm'},
      {"Badewanne", "eine Badewanne", "badewanne", 'f'},
      {"Spiegel", "einen Spiegel", "spiegel", 'm'},
      {"Küchenzeile", "eine Küchenzeile", "kuechenzeile", 'f'},
      {"Kühlschrank", "einen Kühlschrank", "kuehlschrank", 'm'},
      {"Gartenbank", "eine Gartenbank", "gartenbank", 'f'},
      {"Schreibtisch", "einen Schreibtisch", "schreibtisch", 'm'},
      {"Wanduhr", "eine Wanduhr", "wanduhr", 'f'},
      {"Aquarium", "ein Aquarium", "aquarium", 'n'},
      {"Klavier", "ein Klavier", "klavier", 'n'},
      {"Hängematte", "eine Hängematte", "haengematte", 'f'},
      {"Kronleuchter", "einen Kronleuchter", "kronleuchter", 'm'},
      {"Gemälde", "ein Gemälde", "gemaelde", 'n'},
      {"Couchtisch", "einen Couchtisch", "couchtisch", 'm'},
      {"Himmelbett", "ein Himmelbett", "himmelbett", 'n'},
      {"Truhe", "eine alte Truhe", "truhe", 'f'},
      {"Schaukelstuhl", "einen Schaukelstuhl", "schaukelstuhl", 'm'},
      {"Zimmerpalme", "eine Zimmerpalme", "zimmerpalme", 'f'},
      {"Herd", "einen Herd", "herd", 'm'},
      {"Vitrine", "eine Vitrine", "vitrine", 'f'},
      {"Kachelofen", "einen Kachelofen", "kachelofen", 'm'},
      {"Garderobe", "eine Garderobe", "garderobe", 'f'},
      {"Fahrrad", "ein Fahrrad", "fahrrad", 'n'},
      {"Brunnen", "einen Brunnen", "brunnen", 'm'},
      {"Laterne", "eine Laterne", "laterne", 'f'},
      {"Grill", "einen Grill", "grill", 'm'},
      {"Hocker", "einen Hocker", "hocker", 'm'},
      {"Nachttisch", "einen Nachttisch", "nachttisch", 'm'},
      {"Tischlampe", "eine Tischlampe", "tischlampe", 'f'},
      {"Globus", "einen Globus", "globus", 'm'},
      {"Kuckucksuhr", "eine Kuckucksuhr", "kuckucksuhr", 'f'},
      {"Weinregal", "ein Weinregal", "weinregal", 'n'},
      {"Hollywoodschaukel", "eine Hollywoodschaukel", "hollywoodschaukel", 'f'},
      {"Blumenkasten", "einen Blumenkasten", "blumenkasten", 'm'},
      {"Plattenspieler", "einen Plattenspieler", "plattenspieler", 'm'},
      {"Lesesessel", "einen Lesesessel", "lesesessel", 'm'},
      {"Kaffeemaschine", "eine Kaffeemaschine", "kaffeemaschine", 'f'},
      {"Staffelei", "eine Staffelei", "staffelei", 'f'},
      {"Teleskop", "ein Teleskop", "teleskop", 'n'}};
  return pieces;
}

const std::vector<std::string>& BeforeLines() {
  // Placeholders in braces are replaced by HouseSteps, which knows a fixed set for these lines:
  // {In_house}, {acc_house}, {nom_house} and {piece}. A new placeholder needs its own Fill call
  // there, or it would show up in the text as written.
  static const std::vector<std::string> lines = {
      "{In_house} brauchen wir noch {piece}. Lös die Rätsel, dann bauen wir auf!",
      "Als Nächstes wünschen wir uns {piece}. Auf geht's!",
      "Was wünschen wir uns noch? Richtig: {piece}! Nur ein paar Wörter, dann ist es geschafft.",
      "Für {acc_house} haben wir {piece} bestellt. Hilf beim Aufbauen!",
      "Jetzt bekommt {nom_house} {piece}. Such schon mal einen Platz aus!"};
  return lines;
}

const std::vector<std::string>& AfterLines() {
  // The capital in {Nom_piece} marks a sentence start; {nom_piece} is the same phrase in lower
  // case. Keys are matched exactly, so the two are replaced separately.
  static const std::vector<std::string> lines = {
      "Geschafft! {Nom_piece} steht an {its} Platz.",
      "Wunderbar, {nom_piece} passt perfekt hierher.",
      "Fertig! Mit {dat_piece} wird es immer gemütlicher.",
      "Schön geworden! {Nom_piece} ist aufgebaut.",
      "Bravo! {Nom_piece} macht {acc_house} noch schöner."};
  return lines;
}

const char* Nominative(char g) { return g == 'm' ? "der" : (g == 'f' ? "die" : "das"); }
// Only the masculine article differs from the nominative: "der Kamin" becomes "den Kamin", while
// "die" and "das" stay the same.
const char* Accusative(char g) { return g == 'm' ? "den" : (g == 'f' ? "die" : "das"); }
// Masculine and neuter share "dem" in the dative, so one test for feminine is enough.
const char* Dative(char g) { return g == 'f' ? "der" : "dem"; }

// "der" + "Kamin" -> "der Kamin".
std::string Phrase(const char* first, const std::string& second) {
  std::string text(first);
  text.push_back(' ');
  text.append(second);
  return text;
}

std::string Capitalised(std::string text) {
  // Changes only a leading ASCII letter. A UTF-8 umlaut at the start would be left alone, which is
  // fine for the callers here, whose phrases begin with "in", "im" or an article.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string Fill(std::string text, const std::string& key, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the key cannot cause an
  // endless loop. A text without the key comes back unchanged.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

}  // namespace

std::string HouseName(int index) {
  const auto& homes = Homes();
  const auto& places = Places();
  // With 40 homes, indices 0 to 39 are round 0 and use the bare name. Index 40 is round 1 and
  // gives "Gartenhäuschen am See".
  const int round = index / static_cast<int>(homes.size());
  std::string name = homes[index % homes.size()].name;
  if (round > 0) name.append(" ").append(places[round % places.size()]);
  // Once all places have been used, a number keeps names apart. Index 320 is round 8, which
  // selects "am See" again and appends 8 / 7 + 1 = 2, giving "Gartenhäuschen am See 2".
  if (round >= static_cast<int>(places.size())) name.append(" ").append(std::to_string(round / places.size() + 1));
  return name;
}

std::vector<FurnitureStep> HouseSteps(int index, int count) {
  std::vector<int> order(Pieces().size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // The seed depends on the index alone, not on `count`. A house with fewer steps therefore gets
  // the first pieces of the same order, and both groupings furnish house n alike.
  std::mt19937 rng(static_cast<uint32_t>(index) * 7919u + 17u);
  std::shuffle(order.begin(), order.end(), rng);
  // The house without its place ("Landhaus am See" -> "Landhaus") reads better in a sentence.
  const Home& home = Homes()[index % Homes().size()];
  const std::string house = home.name;
  const char g = home.gender;
  // "im" is the contraction of "in dem", so it covers masculine and neuter: "im Landhaus", but "in
  // der Burg".
  const std::string inHouse = Phrase(g == 'f' ? "in der" : "im", house);
  std::vector<FurnitureStep> steps;
  for (int s = 0; s < count; ++s) {
    // Walking through a shuffled order means no piece repeats within a house until the whole list
    // has been used; the modulo then starts it over.
    const Piece& piece = Pieces()[order[s % order.size()]];
    const char pg = piece.gender;
    FurnitureStep step;
    step.displayName = piece.name;
    step.slug = piece.slug;
    // Consecutive steps take consecutive templates, and each house starts one further along. For
    // house 0, step 0 the line becomes "Im Gartenhäuschen brauchen wir noch ...", followed by the
    // piece.
    std::string before = BeforeLines()[(index + s) % BeforeLines().size()];
    before = Fill(before, "{In_house}", Capitalised(inHouse));
    before = Fill(before, "{acc_house}", Phrase(Accusative(g), house));
    before = Fill(before, "{nom_house}", Phrase(Nominative(g), house));
    step.textBefore = Fill(before, "{piece}", piece.accusative);
    std::string after = AfterLines()[(index * 3 + s) % AfterLines().size()];
    const std::string nomPiece = Phrase(Nominative(pg), piece.name);
    after = Fill(after, "{Nom_piece}", Capitalised(nomPiece));
    after = Fill(after, "{nom_piece}", nomPiece);
    after = Fill(after, "{dat_piece}", Phrase(Dative(pg), piece.name));
    // The possessive follows the gender of the piece, and its dative ending fits "Platz": "Die
    // Stehlampe steht an ihrem Platz", "Der Kamin steht an seinem Platz".
    after = Fill(after, "{its}", pg == 'f' ? "ihrem" : "seinem");
    step.textAfter = Fill(after, "{acc_house}", Phrase(Accusative(g), house));
    steps.push_back(std::move(step));
  }
  return steps;
}

const std::vector<std::string>& LevelTips() {
  // The catalogue hands these out in list order, one every 25 levels from level 11. With 18
  // entries the first returns at level 11 + 18 * 25 = 461, and adding or moving a tip shifts the
  // levels of those behind it.
  static const std::vector<std::string> tips = {
      "Tipp: Mit dem Mischen-Knopf ordnest du die Buchstaben neu an. So entdeckst du oft neue Wörter.",
      "Tipp: Gültige Wörter, die nicht im Rätsel stehen, zählen als Bonuswörter und bringen Münzen.",
      "Tipp: Ein Hinweis deckt einen Buchstaben auf. Probiere zuerst die kurzen Wörter!",
      "Tipp: Lange Wörter zuerst! Sie füllen viele Felder und verraten Buchstaben der kreuzenden Wörter.",
      "Tipp: Mit dem Ziel-Hinweis wählst du selbst, welches Feld aufgedeckt wird.",
      "Tipp: Münzen auf dem Spielfeld gehören dir, sobald du das Wort darüber findest.",
      "Tipp: Ä, Ö und Ü sind eigene Buchstaben im Rad. ß schreibst du als SS.",
      "Tipp: Jeden Tag wartet ein neues Tagesrätsel auf dich.",
      "Tipp: Achte auf Endungen wie -EN, -ER und -ST. Aus einem Wort werden so oft mehrere.",
      "Tipp: Denk auch an Verben in allen Formen: LIEF, LAUF und LAUFE sind verschiedene Wörter.",
      "Tipp: Wenn du nicht weiterkommst, lies die Buchstaben einmal rückwärts.",
      "Tipp: Jede abgeschlossene Stufe bringt ein neues Möbelstück für dein Haus.",
      "Tipp: Schwierige Level bringen dich ins Schwitzen, aber auch besonders viel Freude.",
      "Tipp: Tippe auf ein gefundenes Wort, um seine Bedeutung nachzuschlagen.",
      "Tipp: Kurze Wörter mit drei Buchstaben verstecken sich oft in den langen.",
      "Tipp: Nimm dir Zeit. Im normalen Spiel läuft keine Uhr.",
      "Tipp: Doppelte Buchstaben im Rad deuten auf Wörter wie ALLE oder BOOT hin.",
      "Tipp: Gefundene Bonuswörter füllen den Bonuszähler. Ist er voll, gibt es eine Belohnung."};
  return tips;
}

}  // namespace lettrova::levelgen

// The checked-in teams the registration service answers for a tournament nobody has scripted: five company
// teams and three teams with players from outside.
export const SAMPLE_TEAMS = [
  { _id: 'reg-team-0101', type: 'team', name: 'Hafenbräu Kickers', hasExternalPlayers: false },
  { _id: 'reg-team-0102', type: 'team', name: 'Nordlicht Versicherung', hasExternalPlayers: false },
  { _id: 'reg-team-0103', type: 'team', name: 'Werkstatt Weber & Söhne', hasExternalPlayers: false },
  { _id: 'reg-team-0104', type: 'team', name: 'Stadtwerke Ostufer', hasExternalPlayers: false },
  { _id: 'reg-team-0105', type: 'team', name: 'Café Quadrat' },
  { _id: 'reg-team-0201', type: 'team', name: 'Mixed Doubles Altstadt', hasExternalPlayers: true },
  { _id: 'reg-team-0202', type: 'team', name: 'Freunde des Tischfußballs', hasExternalPlayers: true },
  { _id: 'reg-team-0203', type: 'team', name: 'Gäste aus Lyon', hasExternalPlayers: true },
];

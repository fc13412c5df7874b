import { FormArray, FormGroup } from '@angular/forms';

import { matchConfigurationGroup } from '../../setup/discipline-form';
import { koModeOptions } from '../create-elimination/tree-config-options';
import { resizeEncounters, spreadQuickEntry, summaryParts, type MatchSettingsValue } from './match-settings-form';

const configuration = (changes = {}) => ({ name: 'Encounter 1', quickEntry: false, numPoints: 7, numSets: 2, draw: false, ...changes });

describe('match settings', () => {
  it.each([
    {
      name: 'points, sets and one encounter',
      value: { hasMatchConfiguration: false, numEncounters: 3, matchConfigurations: [configuration()] },
      hideSets: false,
      expected: [
        ['TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-GOALS_TO_WIN', 7],
        ['TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-WINNING_SETS', 2],
        ['TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-ENCOUNTER', 1],
      ],
    },
    {
      name: 'quick entry without sets and with encounters',
      value: { hasMatchConfiguration: true, numEncounters: 3, matchConfigurations: [configuration({ quickEntry: true })] },
      hideSets: true,
      expected: [
        ['TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-QUICK_ENTRY', 0],
        ['TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-ENCOUNTER', 3],
      ],
    },
  ])('sums up $name', ({ value, hideSets, expected }) => {
    expect(summaryParts(value as MatchSettingsValue, hideSets).map((part) => [part.key, part.params.number])).toEqual(expected);
  });

  it('adds encounters as copies of the first named by their count, removes them from the end, and spreads quick entry', () => {
    const configurations = new FormArray<FormGroup>([matchConfigurationGroup(configuration({ numPoints: 5 }))]);
    resizeEncounters(configurations, 3, (num) => `Encounter ${num}`);
    expect(configurations.getRawValue().map((each) => [each['name'], each['numPoints'], each['numSets']])).toEqual([
      ['Encounter 1', 5, 2],
      ['Encounter 2', 5, 2],
      ['Encounter 3', 5, 2],
    ]);
    configurations.at(0).get('quickEntry')?.setValue(true);
    spreadQuickEntry(configurations);
    expect(configurations.controls.map((each) => [each.get('quickEntry')?.value, each.get('numPoints')?.disabled])).toEqual([
      [true, true],
      [true, true],
      [true, true],
    ]);
    resizeEncounters(configurations, 1, (num) => `Encounter ${num}`);
    expect(configurations.length).toBe(1);
  });

  it.each([
    { singlePlayer: true, modes: ['elimination', 'double_elimination', 'direct_playoffs', 'lord_have_mercy'] },
    { singlePlayer: false, modes: ['elimination', 'double_elimination', 'direct_playoffs'] },
  ])('offers lord-have-mercy only to single players ($singlePlayer)', ({ singlePlayer, modes }) => {
    expect(koModeOptions(singlePlayer).map((mode) => mode.value)).toEqual(modes);
  });
});

import { activeMatchesSettings } from './active-matches-settings';

describe('activeMatchesSettings', () => {
  it.each([
    {
      stored: undefined,
      expected: { matchAnnouncement: 'manual', activeMatchSize: 'normal', longMatchIndicatorEnabled: true, longMatchIndicatorThreshold: 0 },
    },
    {
      stored: { matchAnnouncement: 'automatic', activeMatchSize: 'tiny', longMatchIndicatorEnabled: false, longMatchIndicatorThreshold: 5 },
      expected: { matchAnnouncement: 'automatic', activeMatchSize: 'tiny', longMatchIndicatorEnabled: false, longMatchIndicatorThreshold: 5 },
    },
    {
      stored: { matchAnnouncement: 'garbage', activeMatchSize: 'huge', longMatchIndicatorEnabled: 'yes', longMatchIndicatorThreshold: 7 },
      expected: { matchAnnouncement: 'manual', activeMatchSize: 'normal', longMatchIndicatorEnabled: true, longMatchIndicatorThreshold: 0 },
    },
  ])('$stored reads as $expected', ({ stored, expected }) => {
    expect(activeMatchesSettings(stored as never)).toEqual(expected);
  });
});

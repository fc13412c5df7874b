import { DesktopGlobal } from '../desktop/desktop-global';
import { SportService } from './sport-service';

describe('SportService', () => {
  const cases: { name: string; desktop: DesktopGlobal | undefined; host: string; sport: string }[] = [
    {
      name: 'the shell names the sport',
      desktop: { sport: 'petanque', updates: true },
      host: 'orvl.brackora.example',
      sport: 'petanque',
    },
    {
      name: 'the shell names an empty sport',
      desktop: { sport: '', updates: false },
      host: 'orvl.brackora.example',
      sport: 'orvl',
    },
    { name: 'a petanque host', desktop: undefined, host: 'boule.brackora.example', sport: 'petanque' },
    { name: 'a darts host', desktop: undefined, host: 'darts.brackora.example', sport: 'darts' },
    { name: 'an address by number', desktop: undefined, host: '127.0.0.1', sport: 'table_soccer' },
    { name: 'no host at all', desktop: undefined, host: '', sport: 'table_soccer' },
  ];
  it.each(cases)('gives $sport when $name', ({ desktop, host, sport }) => {
    expect(SportService.select(desktop, host)).toBe(sport);
  });

  describe('value', () => {
    afterEach(() => delete window.__QOR_DESKTOP__);

    it('reads the shell global whatever the host', () => {
      window.__QOR_DESKTOP__ = Object.freeze({ sport: 'petanque', updates: true });
      expect(SportService.value).toBe('petanque');
    });

    it('uses the page host without the shell global', () => {
      expect(SportService.value).toBe('table_soccer');
    });
  });
});
